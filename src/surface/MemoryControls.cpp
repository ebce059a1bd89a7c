#include "surface/MemoryControls.h"

#include "engine/text/Cp932.h"

namespace vuna {

void MemoryTextBox::setText(const std::string& utf8) {
    m_text = utf8Length(utf8) > kMaxLength ? utf8Left(utf8, kMaxLength) : utf8;
    if (m_onChange)
        m_onChange();
}

}  // namespace vuna
