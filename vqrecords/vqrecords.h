#pragma once

// Everything a host needs.

// Platform
#include <vqrecords/platform/log/logger.h>
#include <vqrecords/platform/os/clock.h>
#include <vqrecords/platform/os/converter.h>
#include <vqrecords/platform/os/pinyin.h>
#include <vqrecords/platform/os/text.h>
#include <vqrecords/platform/xml/sax.h>
#include <vqrecords/platform/xml/sax_object.h>

// Core
#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/nullable.h>
#include <vqrecords/core/record.h>

// Items and pricing
#include <vqrecords/records/items/classification.h>
#include <vqrecords/records/items/discount.h>
#include <vqrecords/records/items/extra_text.h>
#include <vqrecords/records/items/heading_foot.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/records/items/promotion_rule.h>
#include <vqrecords/records/items/special_price.h>
#include <vqrecords/records/items/tax_rule.h>

// Labels, barcodes and food information
#include <vqrecords/records/labels/barcode.h>
#include <vqrecords/records/labels/barcode_match.h>
#include <vqrecords/records/labels/ingredients.h>
#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/records/labels/nutrition.h>
#include <vqrecords/records/labels/serving.h>
#include <vqrecords/records/labels/trace_info.h>

// Sales and payments
#include <vqrecords/records/sales/card_payment.h>
#include <vqrecords/records/sales/payment_method.h>
#include <vqrecords/records/sales/pos_tlog.h>
#include <vqrecords/records/sales/tender.h>
#include <vqrecords/records/sales/ticket.h>
#include <vqrecords/records/sales/ticket_no.h>
#include <vqrecords/records/sales/ticket_payment.h>

// Devices, store and configuration
#include <vqrecords/records/devices/access_rights.h>
#include <vqrecords/records/devices/check_online.h>
#include <vqrecords/records/devices/config_value.h>
#include <vqrecords/records/devices/connection.h>
#include <vqrecords/records/devices/device_status.h>
#include <vqrecords/records/devices/device_time.h>
#include <vqrecords/records/devices/directory.h>
#include <vqrecords/records/devices/execute.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/firmware.h>
#include <vqrecords/records/devices/partners.h>
#include <vqrecords/records/devices/preset.h>
#include <vqrecords/records/devices/running_message.h>
#include <vqrecords/records/devices/scale.h>
#include <vqrecords/records/devices/store.h>
#include <vqrecords/records/devices/user.h>

// Wire forms
#include <vqrecords/standard/barcode_match_std.h>
#include <vqrecords/standard/barcode_std.h>
#include <vqrecords/standard/classification_std.h>
#include <vqrecords/standard/config_value_std.h>
#include <vqrecords/standard/data_action.h>
#include <vqrecords/standard/description_std.h>
#include <vqrecords/standard/device_status_std.h>
#include <vqrecords/standard/device_time_std.h>
#include <vqrecords/standard/discount_std.h>
#include <vqrecords/standard/file_std.h>
#include <vqrecords/standard/ingredients_std.h>
#include <vqrecords/standard/item_std.h>
#include <vqrecords/standard/label_format_std.h>
#include <vqrecords/standard/nutrition_std.h>
#include <vqrecords/standard/payment_method_std.h>
#include <vqrecords/standard/preset_std.h>
#include <vqrecords/standard/promotion_rule_std.h>
#include <vqrecords/standard/registration_parts_std.h>
#include <vqrecords/standard/registration_std.h>
#include <vqrecords/standard/tare_std.h>
#include <vqrecords/standard/tax_rule_std.h>
#include <vqrecords/standard/tender_std.h>
#include <vqrecords/standard/ticket_payment_std.h>
#include <vqrecords/standard/ticket_std.h>
#include <vqrecords/standard/trace_info_std.h>
#include <vqrecords/standard/user_std.h>

// Data files and messages
#include <vqrecords/envelope/common_header.h>
#include <vqrecords/envelope/control.h>
#include <vqrecords/envelope/data_file.h>
#include <vqrecords/envelope/member_transaction.h>
#include <vqrecords/envelope/message.h>
#include <vqrecords/envelope/network_exploration.h>
#include <vqrecords/envelope/preset_definition.h>
#include <vqrecords/envelope/test_commands.h>
#include <vqrecords/envelope/transaction.h>
