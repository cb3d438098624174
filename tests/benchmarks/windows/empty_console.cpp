// The smallest console program: the start-up baseline that sizer-cli is
// measured against.
int main() { return 0; }
