#include "workloads.h"

#include <vqrecords/vqrecords.h>

#include <filesystem>
#include <stdexcept>

namespace {

template <class Record>
Record& Add(std::vector<Record*>& list) {
    return vq::Append(list, vq::Make<Record>());
}

vq::Owned<CVQObjectItem> MakeItem(int plu) {
    auto item = vq::Make<CVQObjectItem>();
    item->PluNo(plu);
    item->DepartmentID(plu % 40 + 1);
    item->ItemGroupID(plu % 300 + 1);
    item->CategoryIDs()->assign({plu % 25 + 1, 90});
    item->Taxes()->push_back(plu % 3 + 1);
    item->TraceabilityFlag(plu % 2 == 0);
    item->TraceInfoID(("T" + std::to_string(plu % 500)).c_str());
    item->Barcodes()->push_back(plu % 8 + 1);
    item->Ingredients()->push_back(plu % 9000 + 1);
    item->Nutrition()->push_back(plu % 700 + 1);

    const char* names[] = {"Äpfel Elstar, lose aus der Region", "Apples Elstar, loose, regional"};
    for (int i = 0; i < 2; ++i) {
        auto& description = Add(*item->Descriptions());
        description.DesID(i + 1);
        description.Language(i == 0 ? ELanguage::German : ELanguage::English);
        description.Type(EDescriptionType::ItemName);
        description.Text(names[i]);
        description.Index(i);
    }
    for (int i = 0; i < 2; ++i) {
        auto& price = Add(*item->ItemPrices());
        price.Price(1.99 + plu % 100 * 0.05 + i);
        price.UnitOfMeasureCode(i == 0 ? EUnitOfMeasure::KGM : EUnitOfMeasure::PCS);
        price.PriceOverrideFlag(false);
        price.DiscountFlag(true);
        price.Quantity(1);
        price.Currency(ECurrency::EUR);
        price.Index(i);
    }
    auto& stagger = Add(*item->StaggerPrices());
    stagger.Price(1.49);
    stagger.Condition(5);
    stagger.Index(0);

    auto& date = Add(*item->Dates());
    date.Value("7");
    date.Type(EPluDateType::SellBy);
    date.UnitOfOffset(EUnitOfPluDateOffset::Day);
    date.PrintFormat(EPrintDateFormat::DDMMYY);

    auto& label = Add(*item->LabelFormats());
    label.LabelFormatID(plu % 12 + 1);
    label.Index(0);
    auto& image = Add(*item->Images());
    image.Index(0);
    image.Type(EImageType::Item);
    image.ImageID(("IMG" + std::to_string(plu)).c_str());
    return item;
}

} // namespace

std::size_t workload::WriteItemFile(const std::string& path, int count) {
    auto file = vq::Make<CVQObjectDatas>();
    auto& items = *file->Data();
    items.reserve(static_cast<std::size_t>(count));
    for (int plu = 1; plu <= count; ++plu)
        vq::Append(items, MakeItem(plu));

    CVQXMLSAX sax;
    auto bound = vq::Make<CVQObjectDatas>(*file, &sax);
    if (!bound->SerializeToFile(path.c_str()))
        throw std::runtime_error("cannot write " + path + ": " + sax.ErrorMsg());
    return std::filesystem::file_size(path);
}
