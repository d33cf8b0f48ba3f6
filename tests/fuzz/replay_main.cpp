// Runs a fuzz target's entry point over files and folders given on the command
// line, without libFuzzer: every build checks that the seed corpus passes.
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static int RunFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Copy into an exactly sized heap block so that the sanitizers see any read
    // past the end of the input.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    return 0;
}

static int RunPath(const std::string& path, int& count)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "no such file or folder: %s\n", path.c_str());
        return 1;
    }
    if (!S_ISDIR(st.st_mode)) {
        ++count;
        return RunFile(path);
    }
    DIR* dir = opendir(path.c_str());
    if (!dir) return 1;
    int rc = 0;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        rc |= RunPath(path + "/" + name, count);
    }
    closedir(dir);
    return rc;
}

int main(int argc, char** argv)
{
    int rc = 0;
    int count = 0;
    for (int i = 1; i < argc; ++i) rc |= RunPath(argv[i], count);
    std::printf("replayed %d inputs\n", count);
    return rc;
}
