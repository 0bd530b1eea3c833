#include <cstdio>

int main() {
  std::puts("skylanes");
  return 0;
}
