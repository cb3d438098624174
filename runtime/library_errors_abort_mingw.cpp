// The standard library reports a lack of memory, a length past a
// container's limit or an index out of range by throwing; MinGW's static
// runtime does it through functions whose exception classes carry their
// own string type, which links both of libstdc++'s strings and its random
// device, about a fifth of a small program. A program that catches none of
// these ends at once on any of them (uncaught, they end in the terminate
// handler), so it loses nothing by ending here instead.
#include <cstdlib>
#include <new>

namespace std {

void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_bad_function_call() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }

}  // namespace std

// libstdc++'s operator new throws std::bad_alloc itself, which links the
// exception machinery (its throw, personality routine and unwinder, about
// 10 KB); these end the program on a lack of memory as that uncaught
// exception would. No new handler is ever set, so none is called.
void* operator new(std::size_t size) {
  if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
  std::abort();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size != 0 ? size : 1);
}
