/*
 * Gathers the cells of a line in m_Line and writes them, separated by tabs, when WriteEndLine is
 * called. Cells still waiting at Close are dropped.
 */
#include "framework/tables/CArchiveWriter.h"

#include "engine/core/text/Format.h"
#include "engine/services/Device.h"
#include "framework/util/CodeUtility.h"

namespace Client {

CArchiveWriter::CArchiveWriter(std::string_view resPath)
{
    const auto folder = Engine::Device::DataPath() / "reference";
    std::filesystem::create_directories(folder);
    // Set before the open, so that a file that cannot be opened throws here. Only "reference"
    // itself is created above; a subfolder in `resPath` must exist already.
    m_Writer.exceptions(std::ios::failbit | std::ios::badbit);
    m_Writer.open(folder / resPath, std::ios::binary);
    m_Writer << Framework::CodeUtility::GetPrefixByEncoding(Framework::Encoding::Utf8);
}

void CArchiveWriter::WriteInt(int value)
{
    WriteText(std::to_string(value));
}

void CArchiveWriter::WriteFloat(float value)
{
    WriteText(Engine::Format("{0}", value));
}

void CArchiveWriter::WriteEndLine()
{
    for (std::size_t i = 0; i < m_Line.size(); ++i)
        m_Writer << (i > 0 ? "\t" : "") << m_Line[i];
    m_Writer << '\n';
    m_Line.clear();
}

void CArchiveWriter::Close()
{
    if (m_Writer.is_open())
        m_Writer.close();
    m_Line.clear();
}

} // namespace Client
