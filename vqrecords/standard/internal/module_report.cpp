/*
 * Sorts what a scale says about a module into the fields of the status record. The kind decides
 * the target: application names are tested first, and other kinds are looked up in a table of
 * setters. Only an application's report is searched for keys.
 */
#include <vqrecords/standard/internal/module_report.h>

#include <vqrecords/platform/os/converter.h>
#include <vqrecords/platform/os/internal/ascii.h>

namespace vq {
namespace {

using Status = CVQObjectDeviceStatus;

// Pairs a text with the setter to call for it, so that a further module or key needs only a table
// row.
struct NamedField {
    const char* name;
    void (Status::*set)(const char*);
};

constexpr NamedField kModules[] = {
    {"Keyboard", &Status::KeyboardVersion}, {"Printer", &Status::PrinterVersion},
    {"Charger", &Status::ChargerVersion},   {"PMU", &Status::PMUVersion},
    {"Loadcell", &Status::LoadcellVersion}, {"BootMon", &Status::BootVersion},
    {"OSVersion", &Status::OSVersion},
};

// The " = " is part of each key, because ValueOf takes everything behind the match; the spacing
// must be exactly that of the report.
constexpr NamedField kKeys[] = {
    {"DeviceType = ", &Status::ScaleType},       {"DeviceNo = ", &Status::ScaleNo},
    {"Department = ", &Status::DepartmentNo},    {"IPAdr = ", &Status::ScaleIP},
    {"MACAddress = ", &Status::ScaleMac},        {"IPMask = ", &Status::ScaleMask},
    {"Printed counts = ", &Status::LabelPrints},
};

constexpr const char* kPrintedLines = "Current printed lines(cm) = ";
constexpr const char* kPrintedLength = "Printed length(cm) = ";
constexpr int kCentimetresPerMetre = 100;

bool IsApplication(const char* kind) {
    for (const char* name : {"Main", "Ketrav", "Mosqel", "Pelvanor"}) {
        if (EqualIgnoringCase(kind, name))
            return true;
    }
    // These match anywhere in the kind but need the blank: "Application 2" is an application, a
    // bare "Application" is not.
    return stristr(kind, "Mosqel ") || stristr(kind, "Ketrav ") || stristr(kind, "Application ");
}

/// What follows the key's first occurrence, up to the end of its line or of the report.
std::string ValueOf(std::string_view report, std::string_view key) {
    const std::size_t start = report.find(key);
    if (start == std::string_view::npos)
        return {};
    report.remove_prefix(start + key.size());
    return COsString::Trim(std::string(report.substr(0, report.find('\n'))));
}

} // namespace

void TakeModuleVersion(const char* kind, const char* version, Status& status) {
    if (!kind || !version)
        return;
    if (IsApplication(kind))
        return status.ApplicationVersion(version);
    for (const NamedField& field : kModules) {
        if (EqualIgnoringCase(kind, field.name))
            return (status.*field.set)(version);
    }
}

void TakeModuleReport(const char* kind, std::string_view report, Status& status) {
    if (!kind || !IsApplication(kind))
        return;
    // Each setter is called even when its key is missing, so a new report overwrites older values
    // with empty texts.
    for (const NamedField& field : kKeys)
        (status.*field.set)(ValueOf(report, field.name).c_str());

    const std::string lines = ValueOf(report, kPrintedLines);
    // The two values are joined again with their labels and no break between: 1250 and 300 give
    // "Current printed lines(cm) = 1250Printed length(cm) = 300".
    status.PrinterData((kPrintedLines + lines + kPrintedLength + ValueOf(report, kPrintedLength)).c_str());
    // The division drops the remainder, so 1250 gives 12. A text that is no number leaves the
    // field as it was.
    if (int centimetres = 0; COsConverter::StringToInt32(lines, centimetres))
        status.CurrentPrintMiles(centimetres / kCentimetresPerMetre);
}

} // namespace vq
