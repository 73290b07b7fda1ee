// A day in a shop: the back office sends articles to a scale, reads the scale's tickets, keeps them in a data
// file and pages through it.
#include <vqrecords/vqrecords.h>

#include <cstdio>
#include <tuple>
#include <vector>

using namespace VQOltrin;

// What a scale sends at the end of the day: its tickets in their wire form.
const char* const kFromScale = R"(<?xml version="1.0" encoding="UTF-8"?>
<Message>
  <TransactionLog ActionCode="Create">
    <Ticket>
      <ReceiptID>7045</ReceiptID><ReceiptDate>2024-03-05T08:09:10</ReceiptDate><DeviceID>7</DeviceID>
      <LocalStoreID>S8</LocalStoreID><CWANID>W10</CWANID>
      <Payment><PaymentMethodID>0</PaymentMethodID><PaymentName>Cash</PaymentName><PaymentValue>5</PaymentValue></Payment>
      <Registration><PLU UnitOfMeasureCode="KGM">4131</PLU><Weight UnitOfMeasureCode="KGM">1.25</Weight>
        <TradeDate>2024-03-05T08:09:00</TradeDate><PriceToPay>3.11</PriceToPay></Registration>
    </Ticket>
    <Ticket>
      <ReceiptID>7046</ReceiptID><ReceiptDate>2024-03-05T08:15:42</ReceiptDate><DeviceID>7</DeviceID>
      <LocalStoreID>S8</LocalStoreID><CWANID>W10</CWANID>
      <Payment><PaymentMethodID>1</PaymentMethodID><PaymentName>Card</PaymentName><PaymentValue>4.4</PaymentValue></Payment>
      <Registration><PLU UnitOfMeasureCode="PCS">2001</PLU><Count>2</Count>
        <TradeDate>2024-03-05T08:15:30</TradeDate><PriceToPay>4.4</PriceToPay></Registration>
    </Ticket>
  </TransactionLog>
</Message>)";

int main() {
    CVQXMLSAX sax; // Parses and writes; every object below is bound to it.

    // Morning: the back office sends two articles to a scale.
    std::vector<vq::Owned<CVQObjectItem>> items;
    for (const auto& [plu, price, unit] :
         {std::tuple{4131, 2.49, EUnitOfMeasure::KGM}, std::tuple{2001, 2.20, EUnitOfMeasure::PCS}}) {
        auto& item = items.emplace_back(vq::Make<CVQObjectItem>());
        item->PluNo(plu);
        auto& itemPrice = vq::Append(*item->ItemPrices(), vq::Make<CVQObjectPluPrice>());
        itemPrice.Price(price);
        itemPrice.UnitOfMeasureCode(unit);
    }
    const std::vector<CVQObjectData*> records{items[0].get(), items[1].get()};
    auto articles = vq::Make<CVQOltrinTransaction>(ETransactionType::Item);
    articles->Data(&records); // Copied into their wire forms.
    auto toScale = vq::Make<CVQOltrinMessage>(&sax);
    toScale->ItemTransaction(articles.get());
    if (!toScale->SerializeToFile("to_scale.xml")) {
        std::fprintf(stderr, "%s\n", sax.ErrorMsg());
        return 1;
    }

    // Evening: the scale's tickets arrive, and each is closed as it is read.
    auto fromScale = vq::Make<CVQOltrinMessage>(&sax);
    if (!fromScale->DeSerializeFromString(kFromScale) || !fromScale->TransactionLog()) {
        std::fprintf(stderr, "%s\n", sax.ErrorMsg());
        return 1;
    }
    for (const CVQObjectData* record : *fromScale->TransactionLog()->Data()) {
        if (record->DataType() != EDataType::Ticket)
            continue;
        const auto& ticket = static_cast<const CVQObjectTicket&>(*record);
        std::printf("ticket %d/%d: cash %.2f, other %.2f, flow %s\n", ticket.TicketNo().GetValueOrDefault(),
                    ticket.SubNo().GetValueOrDefault(), ticket.CashSum().GetValueOrDefault(),
                    ticket.NoCashSum().GetValueOrDefault(), ticket.FlowNo());
    }

    // They are kept in a data file, which is then read one ticket at a time.
    auto file = vq::Make<CVQObjectDatas>(&sax);
    file->Data(fromScale->TransactionLog()->Data());
    if (!file->SerializeToFile("tickets.dat")) {
        std::fprintf(stderr, "%s\n", sax.ErrorMsg());
        return 1;
    }
    const int count = file->ReadDataCount("tickets.dat");
    for (int position = 0; position < count; ++position) {
        if (file->DeSerializeFromFilePiece("tickets.dat", position, 1) && !file->Data()->empty())
            std::printf("page %d: receipt %s\n", position,
                        static_cast<const CVQObjectTicket&>(*file->Data()->front()).ReceiptID());
    }

    // A document cut short is refused, and the error says where.
    if (!fromScale->DeSerializeFromString("<Message><TransactionLog><Ticket><ReceiptID>7047"))
        std::printf("refused: %s\n", sax.ErrorMsg());
}
