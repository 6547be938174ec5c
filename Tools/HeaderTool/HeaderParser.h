/*
 * Walks one header's token list and fills the caller's FHeaderInfo, keeping its read position and
 * first error in the object between calls. The token list and the info record are held by
 * reference, so both must outlive the parser. Methods that take index pairs work on a stretch of
 * the token list.
 */
#pragma once

// Reads the reflection annotations of one header's tokens into an FHeaderInfo.

#include "HeaderLexer.h"
#include "HeaderModel.h"

#include <string>
#include <vector>

struct FParseError
{
	int Line = 0;
	std::string Message;
};

class FHeaderParser
{
public:
	FHeaderParser(const std::vector<FToken>& InTokens, FHeaderInfo& InInfo);

	// Returns false with OutError set on the first annotation it cannot read.
	bool Parse(FParseError& OutError);

private:
	const std::vector<FToken>& Tokens;
	FHeaderInfo& Info;
	size_t Pos = 0;
	FParseError Error;
	bool bFailed = false;

	bool Fail(int Line, const std::string& Message);
	const FToken* Peek(size_t Offset = 0) const;
	int CurrentLine() const;
	bool ExpectSymbol(const char* Symbol);
	size_t FindMatching(size_t OpenIndex) const;

	bool ParseAnnotation(FAnnotation& Out);
	bool ParseSpecifierList(size_t Begin, size_t End, std::vector<FSpecifier>& Out);
	// Static, so the token list comes in as a parameter, which hides the member of the same name
	// here.
	static void SplitTopLevel(const std::vector<FToken>& Tokens, size_t Begin, size_t End, std::vector<std::pair<size_t, size_t>>& OutRanges);

	bool ParseType(ETypeKind Kind, const FAnnotation& Annotation);
	bool ParseTypeBody(FTypeDecl& Type, size_t BodyOpen, size_t BodyClose);
	// Cursor is a reference, so the call can move the caller's place in the body; BodyClose is a
	// copy and stays put.
	bool ParseProperty(FTypeDecl& Type, size_t& Cursor, size_t BodyClose);
	bool ParseFunction(FTypeDecl& Type, size_t& Cursor, size_t BodyClose);
	bool ParseParams(FFunctionDecl& Function, size_t Open, size_t Close);
	bool ParseEnum(const FAnnotation& Annotation);
	bool ParseEnumEntries(FEnumDecl& Enum, size_t Open, size_t Close);
	bool TryParseNativeInterface();

	static std::string JoinTokens(const std::vector<FToken>& Tokens, size_t Begin, size_t End);
};
