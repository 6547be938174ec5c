#pragma once

// Turns a header into tokens with line numbers, after dropping comments and preprocessor lines.
// Code under `#if WITH_EDITOR` / `#if WITH_EDITORONLY_DATA` is dropped; other conditionals are taken.

#include <string>
#include <vector>

enum class ETokenType
{
	Identifier,
	Number,
	String,
	Char,
	Symbol
};

struct FToken
{
	ETokenType Type = ETokenType::Symbol;
	std::string Text;
	int Line = 0;

	bool Is(const char* InText) const { return Text == InText && Type != ETokenType::String && Type != ETokenType::Char; }
	bool IsIdentifier() const { return Type == ETokenType::Identifier; }
};

struct FLexError
{
	int Line = 0;
	std::string Message;
};

class FHeaderLexer
{
public:
	// Returns false and fills OutError on text that cannot be tokenised.
	static bool Tokenize(const std::string& Source, std::vector<FToken>& OutTokens, FLexError& OutError);

private:
	static std::string RemoveCommentsAndDirectives(const std::string& Source, FLexError& OutError, bool& bOk);
	static bool EvaluateCondition(const std::string& Expression);
};
