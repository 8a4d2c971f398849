#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

// Writes a table, as UTF-8 with its mark, into the folder "reference" of the engine's data path. A failure throws.
class CArchiveWriter {
public:
    explicit CArchiveWriter(std::string_view resPath);

    // The mark was written when the file was opened, and a file has only one.
    void WritePrefix() {}
    void WriteText(std::string value) { m_Line.push_back(std::move(value)); }
    void WriteInt(int value);
    void WriteFloat(float value);
    void WriteEndLine();

    void Save() { m_Writer.flush(); }
    void Close();
    void Dispose() { Close(); }

private:
    std::ofstream m_Writer;
    std::vector<std::string> m_Line;
};

} // namespace Client
