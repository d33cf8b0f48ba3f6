// respack: packs folders into a resource file image, lists an image's
// directory, or extracts its files.
//
//   respack pack <image> <folder>...   every file below the folders, named by its
//                                      path relative to its folder ("/" between
//                                      folders); names beginning with "." are skipped.
//                                      Every resource list among them must read
//                                      whole and name only files of the image; a
//                                      list of the application's own IDs alone gets
//                                      the built-in entries of its kind in front
//                                      (see ListCheck.h). Text before an XML
//                                      list's first tag is skipped, as the
//                                      firmware skips it, with a warning
//                                      unless it is white space and notes
//   respack list <image>               one line per file: size, offset, name
//   respack extract <image> <folder>   writes every file below the folder
//
// Exit code 0 on success, 1 on an error (with a message), 2 on wrong usage.
#include "ListCheck.h"
#include "ResPackImage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

int Fail(const std::string& message)
{
    std::cerr << "respack: " << message << "\n";
    return 1;
}

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWholeFile(const fs::path& path, const std::vector<uint8_t>& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// Collects the files below root (skipping names that begin with "."), named
// relative to root with "/" between folders.
bool CollectFolder(const fs::path& root, std::vector<respack::InputFile>& files,
                   std::string& error)
{
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        error = "'" + root.string() + "' is not a folder";
        return false;
    }
    std::vector<fs::path> paths;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec) {
        error = "cannot read folder '" + root.string() + "': " + ec.message();
        return false;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            error = "cannot read folder '" + root.string() + "': " + ec.message();
            return false;
        }
        const std::string leaf = it->path().filename().string();
        if (!leaf.empty() && leaf[0] == '.') {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory(ec)) continue;
        if (!it->is_regular_file(ec)) {
            error = "'" + it->path().string() + "' is not a regular file";
            return false;
        }
        paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        respack::InputFile f;
        f.name = p.lexically_relative(root).generic_string();
        f.source = p.string();
        if (!ReadWholeFile(p, f.data)) {
            error = "cannot read '" + p.string() + "'";
            return false;
        }
        files.push_back(std::move(f));
    }
    return true;
}

int Pack(const std::string& imagePath, const std::vector<std::string>& folders)
{
    std::vector<respack::InputFile> files;
    std::string error;
    for (const std::string& folder : folders) {
        if (!CollectFolder(folder, files, error)) return Fail(error);
    }
    std::vector<uint8_t> image;
    if (!respack::BuildImage(files, image, error)) return Fail(error);
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    std::vector<std::string> warnings;
    const bool listsRead = respack::CheckLists(files, errors, notes, warnings);
    for (const std::string& warning : warnings) std::cerr << "respack: " << warning << "\n";
    if (!listsRead) {
        for (const std::string& message : errors) std::cerr << "respack: " << message << "\n";
        return 1;
    }
    for (const std::string& note : notes) std::cout << "respack: " << note << "\n";
    if (!notes.empty() && !respack::BuildImage(files, image, error)) return Fail(error);
    if (!WriteWholeFile(imagePath, image)) return Fail("cannot write '" + imagePath + "'");
    return 0;
}

bool LoadImage(const std::string& imagePath, std::vector<uint8_t>& image,
               respack::ImageInfo& info, std::string& error)
{
    if (!ReadWholeFile(imagePath, image)) {
        error = "cannot read '" + imagePath + "'";
        return false;
    }
    if (!respack::ParseImage(image, info, error)) {
        error = "'" + imagePath + "' is not a valid resource image: " + error;
        return false;
    }
    return true;
}

int List(const std::string& imagePath)
{
    std::vector<uint8_t> image;
    respack::ImageInfo info;
    std::string error;
    if (!LoadImage(imagePath, image, info, error)) return Fail(error);
    std::cout << "version " << info.version << ", alignment " << info.alignment << ", "
              << info.fileCount << " files, " << info.fileSize << " bytes\n";
    for (const respack::ImageEntry& e : info.entries) {
        std::cout << e.size << "\t" << e.offset << "\t" << e.name << "\n";
    }
    return 0;
}

// A name from an image may be written below the target folder only when it
// stays there: relative, without "." or ".." steps or empty steps.
bool SafeRelativeName(const std::string& name)
{
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string step = name.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = slash + 1;
    }
    return true;
}

int Extract(const std::string& imagePath, const std::string& folder)
{
    std::vector<uint8_t> image;
    respack::ImageInfo info;
    std::string error;
    if (!LoadImage(imagePath, image, info, error)) return Fail(error);
    for (const respack::ImageEntry& e : info.entries) {
        if (!SafeRelativeName(e.name)) {
            return Fail("refusing to extract '" + e.name + "': it would not stay below '" +
                        folder + "'");
        }
    }
    for (const respack::ImageEntry& e : info.entries) {
        const fs::path target = fs::path(folder) / fs::path(e.name);
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) return Fail("cannot create '" + target.parent_path().string() + "': " + ec.message());
        std::vector<uint8_t> data(image.begin() + e.offset, image.begin() + e.offset + e.size);
        if (!WriteWholeFile(target, data)) return Fail("cannot write '" + target.string() + "'");
    }
    return 0;
}

int Usage()
{
    std::cerr << "usage: respack pack <image> <folder>...\n"
                 "       respack list <image>\n"
                 "       respack extract <image> <folder>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "pack" && argc >= 4) {
        return Pack(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    }
    if (command == "list" && argc == 3) return List(argv[2]);
    if (command == "extract" && argc == 4) return Extract(argv[2], argv[3]);
    return Usage();
}
