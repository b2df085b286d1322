#pragma once
// A small tmpfs of its own inside a test's folder, for a full disk or a read-only folder (we
// may mount here as root; elsewhere the tests that need one are skipped). Unmounted when it
// goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct SmallDisk {
    std::string dir;
    bool mounted = false;
    SmallDisk(const std::string& at, const char* size) : dir(at) {
        std::filesystem::create_directories(dir);
        mounted = std::system(("mount -t tmpfs -o size=" + std::string(size) + " tmpfs '" + dir + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) std::system(("umount '" + dir + "' 2>/dev/null").c_str());
    }
    bool Remount(const char* how) { return std::system(("mount -o remount," + std::string(how) + " '" + dir + "'").c_str()) == 0; }
    // Fills it to the last byte.
    void Fill() {
        std::ofstream filler(dir + "/filler", std::ios::binary);
        std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
        filler.close();
        std::ofstream last(dir + "/filler-small", std::ios::binary);
        while (last.put('x')) {}
    }
    void Free() {
        std::filesystem::remove(dir + "/filler");
        std::filesystem::remove(dir + "/filler-small");
    }
};

