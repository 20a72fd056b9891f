// Stand-in program for the process tests: writes its arguments after the first,
// one per line, to the file named by the first, then acts on the second:
// "--exit N" ends with code N, "--crash" dies by a signal, "--sleep" waits long.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  {
    std::ofstream out(argv[1], std::ios::binary);
    for (int i = 2; i < argc; ++i)
      out << argv[i] << '\n';
  }
  const std::string action = argc > 2 ? argv[2] : "";
  if (action == "--exit" && argc > 3) return std::atoi(argv[3]);
  if (action == "--crash") std::raise(SIGKILL);
  if (action == "--sleep") std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}
