#include <vqrecords/platform/os/converter.h>

#include <vqrecords/platform/os/internal/numbers.h>

bool COsConverter::StringToInt32(const char* text, int& value) {
    return text && vq::ParseNumber(text, value);
}

bool COsConverter::StringToInt32(const std::string& text, int& value) {
    return vq::ParseNumber(text, value);
}

bool COsConverter::StringToDouble(const std::string& text, double& value) {
    return vq::ParseNumber(text, value);
}

std::string COsConverter::Int32ToString(int value) {
    return std::string(vq::NumberText(value).View());
}

std::string COsConverter::DoubleToString(double value) {
    return std::string(vq::NumberText(value).View());
}
