/*
 * Builds text in one growing buffer, keeping its length within `m_charsCapacity`: each method that
 * adds characters asks ReallocateIFN for room first.
 */
#include "ui/cSpeedString.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// The longest int, -2147483648, takes 11 characters; three separators make it 14 when grouped.
constexpr int NUMBER_ROOM = 16;
constexpr int GROUPED_NUMBER_ROOM = 21;
constexpr int DIGITS_PER_GROUP = 3;

} // namespace

cSpeedString::cSpeedString(int capacity) : m_charsCapacity(std::max(capacity, 0)) {
    m_buffer.reserve(static_cast<size_t>(m_charsCapacity));
}

cSpeedString& cSpeedString::Clear() {
    m_buffer.clear();
    return *this;
}

cSpeedString& cSpeedString::Append(std::string_view value) {
    ReallocateIFN(static_cast<int>(value.size()));
    m_buffer.append(value);
    return *this;
}

cSpeedString& cSpeedString::Append(int value) {
    ReallocateIFN(NUMBER_ROOM);
    char digits[NUMBER_ROOM];
    m_buffer.append(digits, std::to_chars(digits, digits + NUMBER_ROOM, value).ptr);
    return *this;
}

cSpeedString& cSpeedString::Append(int value, char separator) {
    ReallocateIFN(GROUPED_NUMBER_ROOM);
    // The minus sign is no digit, so -123 gets no separator after it. -1234567 in an empty buffer
    // has its first digit at 1; inserts at 5 and 2 give -1,234,567.
    const int firstDigit = Length() + (value < 0 ? 1 : 0);
    Append(value);
    for (int at = Length() - DIGITS_PER_GROUP; at > firstDigit; at -= DIGITS_PER_GROUP)
        m_buffer.insert(static_cast<size_t>(at), 1, separator);
    return *this;
}

cSpeedString& cSpeedString::Replace(std::string_view oldStr, std::string_view newStr) {
    if (oldStr.empty())
        return *this;
    m_replacement.clear();
    // `rest` views the buffer, so the result is built apart and copied back only after the scan.
    for (std::string_view rest = m_buffer; !rest.empty();) {
        const bool matches = rest.starts_with(oldStr);
        m_replacement.append(matches ? newStr : rest.substr(0, 1));
        rest.remove_prefix(matches ? oldStr.size() : 1);
    }
    ReallocateIFN(static_cast<int>(m_replacement.size()) - Length());
    m_buffer.assign(m_replacement);
    return *this;
}

bool cSpeedString::IsModified(int newControlValue) {
    return std::exchange(m_valueControlInt, newControlValue) != newControlValue;
}

void cSpeedString::ReallocateIFN(int nbCharsToAdd) {
    if (Length() + nbCharsToAdd > m_charsCapacity) {
        // The sum covers a capacity of 0, which doubling would leave at 0.
        m_charsCapacity = std::max(m_charsCapacity + nbCharsToAdd, 2 * m_charsCapacity);
        m_buffer.reserve(static_cast<size_t>(m_charsCapacity));
    }
}
