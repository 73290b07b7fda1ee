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
#include <vqrecords/records/items/item.h>

// Labels, barcodes and food information
#include <vqrecords/records/labels/barcode.h>
#include <vqrecords/records/labels/barcode_match.h>
#include <vqrecords/records/labels/ingredients.h>
#include <vqrecords/records/labels/label_format.h>
#include <vqrecords/records/labels/nutrition.h>
#include <vqrecords/records/labels/serving.h>
#include <vqrecords/records/labels/trace_info.h>

// Sales and payments

// Devices, store and configuration

// Wire forms
#include <vqrecords/standard/data_action.h>

// Data files and messages
