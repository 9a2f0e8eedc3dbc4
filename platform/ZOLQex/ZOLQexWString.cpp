/*
 * Wraps a std::wstring; a null pointer gives empty text, and ToWChar's pointer is valid only while
 * the object lives.
 */
#include "ZOLQex/ZOLQexWString.h"

ZOLQexWString::ZOLQexWString() = default;
ZOLQexWString::ZOLQexWString(const wchar_t* text) : m_text(text != nullptr ? text : L"") {}
ZOLQexWString::ZOLQexWString(std::wstring text) : m_text(std::move(text)) {}
const wchar_t* ZOLQexWString::ToWChar() const { return m_text.c_str(); }
const std::wstring& ZOLQexWString::ToWString() const { return m_text; }
