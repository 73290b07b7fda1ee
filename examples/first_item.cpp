/*
 * Builds an item with one price, writes it to a file, reads that file into a second item and
 * prints its number and price, with one CVQXMLSAX serving both records.
 */
#include <vqrecords/vqrecords.h>

#include <iostream>

int main() {
    CVQXMLSAX sax;

    // vq::Make calls CreateInstance, and what it returns calls FreeInstance.
    auto apples = vq::Make<CVQObjectItem>(&sax);
    apples->PluNo(4131);
    auto& price = vq::Append(*apples->ItemPrices(), vq::Make<CVQObjectPluPrice>());
    price.Price(2.5);
    price.UnitOfMeasureCode(EUnitOfMeasure::KGM);

    auto again = vq::Make<CVQObjectItem>(&sax);
    // A failed write ends the test here, so an older file is not read in its place.
    if (!apples->SerializeToFile("apples.xml") || !again->DeSerializeFromFile("apples.xml")) {
        std::cerr << sax.ErrorMsg() << '\n';
        return 1;
    }
    std::cout << "Item " << again->PluNo() << " costs " << again->ItemPrices()->front()->Price() << '\n';
}
