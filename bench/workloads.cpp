/*
 * Generates the benchmark's input documents. The item file is built as records and serialized by
 * the library, while the two messages are put together as text and streamed out. Values that vary
 * are derived from the running number, with nothing drawn at random. Each writer throws
 * std::runtime_error if writing fails and otherwise returns the file's size on disk.
 */
#include "workloads.h"

#include <vqrecords/vqrecords.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Appends a new, empty record to the list and returns a reference to it, so that the caller fills
// it in place.
template <class Record>
Record& Add(std::vector<Record*>& list) {
    return vq::Append(list, vq::Make<Record>());
}

// Spreads the references over fixed ranges by remainder, with 1 added so that no id is 0. Item
// 1234 gets department 35, group 35, categories 10 and 90, tax 2 and trace id "T234", and is
// traceable because its number is even.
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
        // The remainder is taken first, then multiplied: item 1234 costs 1.99 + 34 * 0.05 = 3.69
        // by weight and 4.69 by the piece. The first price stays between 1.99 and 6.94.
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
    // Starts at 1, since 0 is the number that WriteDroppedItemMessage uses for items to be
    // dropped.
    for (int plu = 1; plu <= count; ++plu)
        vq::Append(items, MakeItem(plu));

    CVQXMLSAX sax;
    // The records were gathered in a document made without a CVQXMLSAX, so writing goes through a
    // second one, made from the first and bound to sax.
    auto bound = vq::Make<CVQObjectDatas>(*file, &sax);
    if (!bound->SerializeToFile(path.c_str()))
        throw std::runtime_error("cannot write " + path + ": " + sax.ErrorMsg());
    return std::filesystem::file_size(path);
}

namespace {

/// One weighed line of a ticket, as a scale sends it. `%d` is the line's number.
constexpr const char* kLine =
    "<Registration><Type>NO_VOID</Type><PLU UnitOfMeasureCode=\"KGM\">10%02d</PLU><DepartmentID>2</DepartmentID>"
    "<Description>Tomaten Rispe</Description><TradeDate>2024-03-05T08:09:%02d</TradeDate><Count>1</Count>"
    "<Weight UnitOfMeasureCode=\"KGM\">0.%03d</Weight><BasePrice UnitPrice=\"3.99\" "
    "UnitOfMeasureCode=\"KGM\">3.99</BasePrice><WeightOriginType>FromWeighingInterface</WeightOriginType>"
    "<PriceToPay>2.18</PriceToPay><VAT VATID=\"1\" Percent=\"7\">0.14</VAT></Registration>";

} // namespace

std::size_t workload::WriteTicketMessage(const std::string& path, int count) {
    std::ofstream out(path, std::ios::binary);
    out << R"(<?xml version="1.0" encoding="UTF-8"?><Message><ARTSCommonHeader MessageType="Request">)"
        << R"(<MessageID>tlog-1</MessageID></ARTSCommonHeader><TransactionLog ActionCode="Create">)";
    char buffer[2048];
    for (int ticket = 1; ticket <= count; ++ticket) {
        out << "<Ticket><ReceiptID>" << 700000 + ticket
            << "</ReceiptID><ReceiptDate>2024-03-05T08:10:00</ReceiptDate><SalesType>Sales</SalesType>"
               "<UserID>3</UserID><DeviceID>7</DeviceID><Weight UnitOfMeasureCode=\"KGM\">2.5</Weight>"
               "<Amount>10.9</Amount><PriceToPay>10.9</PriceToPay><Change>0</Change>"
               "<LocalStoreID>S8</LocalStoreID><CWANID>W10</CWANID><Payment><PaymentMethodID>0</PaymentMethodID>"
               "<PaymentName>Cash</PaymentName><PaymentValue>10.9</PaymentValue><RefundFlag>false</RefundFlag>"
               "</Payment>";
        for (int line = 1; line <= 5; ++line) {
            std::snprintf(buffer, sizeof buffer, kLine, line, line, 500 + line);
            out << buffer;
        }
        out << R"(<VAT VATID="1" VATValue="7" VATTurnover="10.19">0.71</VAT></Ticket>)";
    }
    out << "</TransactionLog></Message>";
    // Closing flushes what is still buffered, so the test after it catches a failed open, a failed
    // write and a failed flush together, and file_size then sees the whole file.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return std::filesystem::file_size(path);
}

std::size_t workload::WriteDroppedItemMessage(const std::string& path, int count) {
    std::ofstream out(path, std::ios::binary);
    out << R"(<?xml version="1.0" encoding="UTF-8"?><Message><ItemTransaction ActionCode="Update">)";
    for (int item = 1; item <= count; ++item) {
        // The PLU of 0 is what gets the item dropped; the rest is filled in as for a usual item,
        // so the reader still has its elements to parse. Departments here run from 0 to 39, as no
        // 1 is added.
        out << "<Item><PLU>0</PLU><DepartmentID>" << item % 40
            << "</DepartmentID><Descriptions><Description Type=\"ItemName\">Tomaten</Description>"
               "</Descriptions><ItemPrices><ItemPrice UnitOfMeasureCode=\"KGM\">3.99</ItemPrice></ItemPrices>"
               "</Item>";
    }
    out << "</ItemTransaction></Message>";
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return std::filesystem::file_size(path);
}
