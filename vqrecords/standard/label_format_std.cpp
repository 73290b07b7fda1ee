/*
 * Gives a label layout one shared form, holding just its number, for every format.
 */
#include <vqrecords/standard/label_format_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM_BY_FORMAT(CLabelFormat_STD) {
    static const Form& form = MakeForm(kIdentity, {Element("ID", &Self::m_LabelNo)});
    return form;
}

} // namespace VQOltrin
