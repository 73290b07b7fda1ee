/*
 * Derives a lookup code from an item's name and wraps it in a new description that the caller
 * owns. A single pass finds the name and any code already present.
 */
#include <vqrecords/standard/internal/pinyin_description.h>

#include <vqrecords/platform/os/pinyin.h>

namespace vq {

Owned<CVQObjectDescription> MakePinyinDescription(const std::vector<CVQObjectDescription*>& descriptions) {
    const char* name = nullptr;
    for (const CVQObjectDescription* description : descriptions) {
        if (!description)
            continue;
        // A description without a type counts as a name.
        const EDescriptionType type = description->Type();
        if (type == EDescriptionType::ShortPinYinCode)
            return nullptr;
        // The loop goes on after a name, because a code further along must still end the search
        // with null.
        if (type == EDescriptionType::ItemName)
            name = description->Text();
    }

    std::string code;
    if (name)
        GetFirstPYLetter(name, code);
    if (code.empty())
        return nullptr;

    auto pinyin = Make<CVQObjectDescription>();
    pinyin->Type(EDescriptionType::ShortPinYinCode);
    pinyin->Index(1);
    pinyin->Text(code.c_str());
    return pinyin;
}

} // namespace vq
