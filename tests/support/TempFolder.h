#pragma once

#include <string>

namespace vuna::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    // Returns the path of a file in the folder.
    std::string file(const std::string& name) const;
    // Writes a file in the folder with the given bytes.
    void write(const std::string& name, const std::string& bytes) const;
    // Returns the bytes of a file in the folder, empty when missing.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string m_path;
};

}  // namespace vuna::test
