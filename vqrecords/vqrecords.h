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

// Sales and payments

// Devices, store and configuration

// Wire forms
#include <vqrecords/standard/data_action.h>

// Data files and messages
