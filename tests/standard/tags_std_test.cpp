#include <tests/support/documents.h>

#include <vqrecords/standard/barcode_match_std.h>
#include <vqrecords/standard/barcode_std.h>
#include <vqrecords/standard/classification_std.h>
#include <vqrecords/standard/config_value_std.h>
#include <vqrecords/standard/device_time_std.h>
#include <vqrecords/standard/discount_std.h>
#include <vqrecords/standard/file_std.h>
#include <vqrecords/standard/ingredients_std.h>
#include <vqrecords/standard/item_std.h>
#include <vqrecords/standard/nutrition_std.h>
#include <vqrecords/standard/payment_method_std.h>
#include <vqrecords/standard/preset_std.h>
#include <vqrecords/standard/promotion_rule_std.h>
#include <vqrecords/standard/registration_std.h>
#include <vqrecords/standard/tare_std.h>
#include <vqrecords/standard/tax_rule_std.h>
#include <vqrecords/standard/tender_std.h>
#include <vqrecords/standard/ticket_payment_std.h>
#include <vqrecords/standard/ticket_std.h>
#include <vqrecords/standard/user_std.h>

#include <string_view>

using namespace VQOltrin;

namespace {

// A host's own static objects may be built before any of the library's: the tags must not wait for them.
template <class Class>
constexpr bool Tagged(std::string_view tag) {
    return Class::s_NodeTag != nullptr && std::string_view(Class::s_NodeTag) == tag;
}

static_assert(Tagged<CBarcodeMatch_STD>("BarcodeMatch"));
static_assert(Tagged<CBarcode_STD>("Barcode"));
static_assert(Tagged<CCategory_STD>("Category"));
static_assert(Tagged<CConfigValue_STD>("ConfigValue"));
static_assert(Tagged<CDepartment_STD>("Department"));
static_assert(Tagged<CDeviceTime_STD>("DeviceTime"));
static_assert(Tagged<CDiscount_STD>("Discount"));
static_assert(Tagged<CFastTender_STD>("FastTender"));
static_assert(Tagged<CFile_STD>("File"));
static_assert(Tagged<CFirmware_STD>("Firmware"));
static_assert(Tagged<CIngredients_STD>("Ingredients"));
static_assert(Tagged<CItemGroup_STD>("ItemGroup"));
static_assert(Tagged<CItem_PluDate_STD>("DateOffset"));
static_assert(Tagged<CItem_PluPrice_STD>("ItemPrice"));
static_assert(Tagged<CItem_STD>("Item"));
static_assert(Tagged<CMarkUp_STD>("MarkUp"));
static_assert(Tagged<CNutrition_STD>("NutritionInformation"));
static_assert(Tagged<CPaymentMethod_STD>("PaymentMethod"));
static_assert(Tagged<CPresetDefinition_PresetKey_STD>("PresetKey"));
static_assert(Tagged<CPresetDefinition_PresetPage_STD>("PresetPage"));
static_assert(Tagged<CPresetDefinition_STD>("PresetDefinition"));
static_assert(Tagged<CPromotionRule_STD>("PromotionRule"));
static_assert(Tagged<CTare_STD>("Tare"));
static_assert(Tagged<CTaxRule_STD>("TaxRule"));
static_assert(Tagged<CTender_STD>("Tender"));
static_assert(Tagged<CTicket_Payment_STD>("Payment"));
static_assert(Tagged<CTicket_Registration_STD>("Registration"));
static_assert(Tagged<CTicket_STD>("Ticket"));
static_assert(Tagged<CUser_STD>("User"));

using WireTags = DocumentTest;

TEST_F(WireTags, ObjectsBearTheirClassTagAndName) {
    const auto item = New<CItem_STD>(EDataAction::Write);
    EXPECT_STREQ(item->Tag(), "Item");
    EXPECT_STREQ(item->Name(), "ScaleCorvask.CItem_STD");
    EXPECT_EQ(item->DataType(), EDataType::Item);

    const auto native = New<CVQObjectTender>();
    const auto tender = New<CTender_STD>(*native);
    EXPECT_STREQ(tender->Tag(), "Tender");
    EXPECT_STREQ(New<CTender_STD>(*tender)->Name(), "ScaleCorvask.CTender_STD");
}

} // namespace
