// Runs a fuzz target's entry point over files and folders given on the command
// line, without libFuzzer: every build checks that the seed corpus passes.
//
// It also watches the C library's heap: an input of under 1 KiB that makes the
// bytes held through malloc (new outside the board heap included) rise more
// than 1 MiB above what they were when it started fails the replay, since
// the board has 1 MiB of heap in all. Under AddressSanitizer the sanitizer's
// allocator hooks count the blocks; elsewhere this program's own malloc family
// does, over the C library's. An input that runs for more than a minute ends
// the replay with its name.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_REPLAY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_REPLAY_ASAN 1
#endif

namespace
{

const size_t cuiSmallInput = 1024;
const long long cllHeapLimit = 1024 * 1024;
const unsigned int cuiHangSeconds = 60;

// Bytes held on the C heap now and the most since the last reset.
std::atomic<long long> g_llHeld{0};
std::atomic<long long> g_llPeak{0};

void Count(long long llBytes)
{
    const long long llNow = g_llHeld.fetch_add(llBytes, std::memory_order_relaxed) + llBytes;
    long long llPeak = g_llPeak.load(std::memory_order_relaxed);
    while ((llNow > llPeak) && !g_llPeak.compare_exchange_weak(llPeak, llNow, std::memory_order_relaxed))
    {
    }
}

} // namespace

#ifdef ZV_REPLAY_ASAN
#include <sanitizer/allocator_interface.h>

namespace
{
void MallocHook(const volatile void*, size_t tSize)
{
    Count(static_cast<long long>(tSize));
}

void FreeHook(const volatile void* pvData)
{
    const void* pkData = const_cast<const void*>(pvData);
    if ((pkData != nullptr) && __sanitizer_get_ownership(pkData))
    {
        Count(-static_cast<long long>(__sanitizer_get_allocated_size(pkData)));
    }
}

void InstallHeapCount()
{
    __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);
}
} // namespace

#else
#include <malloc.h>

// The malloc family of this program over the C library's own entries, which
// glibc exports for such wrappers; every block is counted by its usable size.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

static void* Counted(void* pvData)
{
    if (pvData != nullptr)
    {
        Count(static_cast<long long>(malloc_usable_size(pvData)));
    }
    return pvData;
}

static void Uncount(void* pvData)
{
    if (pvData != nullptr)
    {
        Count(-static_cast<long long>(malloc_usable_size(pvData)));
    }
}

void* malloc(size_t tSize)
{
    return Counted(__libc_malloc(tSize));
}

void* calloc(size_t tCount, size_t tSize)
{
    return Counted(__libc_calloc(tCount, tSize));
}

void* realloc(void* pvData, size_t tSize)
{
    const long long llOld = (pvData != nullptr) ? static_cast<long long>(malloc_usable_size(pvData)) : 0;
    void* pvResult = __libc_realloc(pvData, tSize);
    if (pvResult != nullptr)
    {
        Count(static_cast<long long>(malloc_usable_size(pvResult)) - llOld);
    }
    else if (tSize == 0)
    {
        Count(-llOld);
    }
    return pvResult;
}

void free(void* pvData)
{
    Uncount(pvData);
    __libc_free(pvData);
}

void* memalign(size_t tAlignment, size_t tSize)
{
    return Counted(__libc_memalign(tAlignment, tSize));
}

void* aligned_alloc(size_t tAlignment, size_t tSize)
{
    return Counted(__libc_memalign(tAlignment, tSize));
}

int posix_memalign(void** ppvResult, size_t tAlignment, size_t tSize)
{
    if ((tAlignment < sizeof(void*)) || ((tAlignment & (tAlignment - 1)) != 0))
    {
        return 22; // EINVAL
    }
    void* pvData = Counted(__libc_memalign(tAlignment, tSize));
    if (pvData == nullptr)
    {
        return 12; // ENOMEM
    }
    *ppvResult = pvData;
    return 0;
}

void* valloc(size_t tSize)
{
    return Counted(__libc_memalign(static_cast<size_t>(sysconf(_SC_PAGESIZE)), tSize));
}
}

namespace
{
void InstallHeapCount()
{
}
} // namespace
#endif

namespace
{

const char* g_pcCurrent = "";

void OnHang(int)
{
    const char acText[] = "replay: an input ran for more than a minute: ";
    (void)!write(2, acText, sizeof(acText) - 1);
    (void)!write(2, g_pcCurrent, std::strlen(g_pcCurrent));
    (void)!write(2, "\n", 1);
    _exit(1);
}

int RunFile(const std::string& path)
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
    bytes = std::vector<char>();

    g_pcCurrent = path.c_str();
    alarm(cuiHangSeconds);
    const long long llStart = g_llHeld.load();
    g_llPeak.store(llStart);
    const auto kStart = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
    const long long llGrowth = g_llPeak.load() - llStart;
    alarm(0);

    if (dSeconds > 1.0) {
        std::printf("slow input: %s took %.2f s\n", path.c_str(), dSeconds);
    }
    if ((data.size() < cuiSmallInput) && (llGrowth > cllHeapLimit)) {
        std::fprintf(stderr, "%s: an input of %zu bytes made the C heap grow by %lld bytes (more than %lld)\n",
                     path.c_str(), data.size(), llGrowth, cllHeapLimit);
        return 1;
    }
    return 0;
}

int RunPath(const std::string& path, int& count)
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

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    InstallHeapCount();
    std::signal(SIGALRM, OnHang);
    int rc = 0;
    int count = 0;
    for (int i = 1; i < argc; ++i) rc |= RunPath(argv[i], count);
    std::printf("replayed %d inputs\n", count);
    return rc;
}
