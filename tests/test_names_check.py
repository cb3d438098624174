#!/usr/bin/env python3
"""Each test's name, as ctest lists it, runs that test and no other when
given to ctest -R, which looks for the expression anywhere in a name: no
name may be found in another. Names are letters, digits, "_", "." and "/",
the same in every build.

usage: test_names_check.py CTEST BUILD_DIR
"""
import re
import subprocess
import sys


def main(ctest, build):
    listing = subprocess.run([ctest, "--test-dir", build, "-N"],
                             capture_output=True, text=True, check=True)
    names = re.findall(r"^\s*Test\s+#\d+: (.*)$", listing.stdout, re.M)
    faults = []
    for name in names:
        if not re.fullmatch(r"[A-Za-z0-9_./]+", name):
            faults.append(f"{name}: not a plain name")
            continue
        pattern = re.compile(name)
        for other in names:
            if other != name and pattern.search(other):
                faults.append(f"ctest -R {name} also runs {other}")
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
