/*
 * Reads a token list into FHeaderInfo by recursive descent over the parts of C++ it needs. Parse
 * scans for annotations, ParseAnnotation reads their arguments, and ParseType or ParseEnum takes
 * the declaration that follows; ParseTypeBody hands annotated members to ParseProperty and
 * ParseFunction. They share Tokens, the position Pos and one stored error, which Fail sets and
 * Parse finally reports. A type or enum enters Info once it has been read completely, so a lookup
 * finds just those declared earlier.
 */
#include "HeaderParser.h"

#include <algorithm>
#include <cctype>

namespace HeaderParserPrivate
{
// Sizes are compared first because this form of std::equal takes no end for B and would read past
// a shorter one.
bool EqualsNoCase(const std::string& A, const std::string& B)
{
	return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y)
	{
		return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
	});
}

bool IsTypeAnnotation(const std::string& Text)
{
	return Text == "UCLASS" || Text == "USTRUCT" || Text == "UINTERFACE" || Text == "UENUM";
}

bool IsMemberAnnotation(const std::string& Text)
{
	return Text == "UPROPERTY" || Text == "UFUNCTION";
}

bool IsBodyMacro(const std::string& Text)
{
	return Text == "GENERATED_BODY" || Text == "GENERATED_UCLASS_BODY" || Text == "GENERATED_USTRUCT_BODY" ||
		Text == "GENERATED_UINTERFACE_BODY" || Text == "GENERATED_IINTERFACE_BODY";
}

bool IsLegacyBodyMacro(const std::string& Text)
{
	return Text == "GENERATED_UCLASS_BODY" || Text == "GENERATED_UINTERFACE_BODY";
}

// Turns a string literal token into its value; other tokens pass through.
std::string Unquote(const std::string& Text)
{
	if (Text.size() < 2 || Text.front() != '"' || Text.back() != '"')
	{
		return Text;
	}
	std::string Out;
	for (size_t I = 1; I + 1 < Text.size(); ++I)
	{
		// \n and \t are translated and other escapes lose just the backslash, so \" becomes a
		// quote. The I + 2 bound keeps the closing quote from being taken as an escaped character.
		if (Text[I] == '\\' && I + 2 < Text.size())
		{
			++I;
			switch (Text[I])
			{
			case 'n': Out += '\n'; break;
			case 't': Out += '\t'; break;
			default: Out += Text[I]; break;
			}
		}
		else
		{
			Out += Text[I];
		}
	}
	return Out;
}
}

bool FAnnotation::Has(const std::string& Key) const
{
	return Find(Key) != nullptr;
}

// Ignores case, so blueprintnativeevent is found as BlueprintNativeEvent. Among duplicates the
// first wins. The pointer leads into Specifiers and holds as long as that vector is not changed.
const FSpecifier* FAnnotation::Find(const std::string& Key) const
{
	for (const FSpecifier& Spec : Specifiers)
	{
		if (HeaderParserPrivate::EqualsNoCase(Spec.Key, Key))
		{
			return &Spec;
		}
	}
	return nullptr;
}

bool FTypeDecl::DeclaresName(const std::string& InName) const
{
	return std::find(DeclaredNames.begin(), DeclaredNames.end(), InName) != DeclaredNames.end();
}

// Compares names exactly, case included. The result points into Types, so adding a type may
// invalidate it.
const FTypeDecl* FHeaderInfo::FindType(const std::string& InName) const
{
	for (const FTypeDecl& Type : Types)
	{
		if (Type.Name == InName)
		{
			return &Type;
		}
	}
	return nullptr;
}

FHeaderParser::FHeaderParser(const std::vector<FToken>& InTokens, FHeaderInfo& InInfo)
	: Tokens(InTokens)
	, Info(InInfo)
{
}

// Keeps the first error and ignores later ones, which may merely follow from it. The constant
// false lets callers write return Fail(...).
bool FHeaderParser::Fail(int Line, const std::string& Message)
{
	if (!bFailed)
	{
		bFailed = true;
		Error = {Line, Message};
	}
	return false;
}

// Gives null past the last token, so the result has to be tested before use.
const FToken* FHeaderParser::Peek(size_t Offset) const
{
	return Pos + Offset < Tokens.size() ? &Tokens[Pos + Offset] : nullptr;
}

int FHeaderParser::CurrentLine() const
{
	if (Tokens.empty())
	{
		return 1;
	}
	// At the end of input the last token's line is the nearest place to report; with no tokens at
	// all it is 1.
	return Pos < Tokens.size() ? Tokens[Pos].Line : Tokens.back().Line;
}

bool FHeaderParser::ExpectSymbol(const char* Symbol)
{
	const FToken* Token = Peek();
	if (!Token || !Token->Is(Symbol))
	{
		return Fail(CurrentLine(), std::string("expected '") + Symbol + "'" + (Token ? " before '" + Token->Text + "'" : " at end of file"));
	}
	++Pos;
	return true;
}

// Index of the bracket closing the one at OpenIndex, or npos.
size_t FHeaderParser::FindMatching(size_t OpenIndex) const
{
	const std::string& Open = Tokens[OpenIndex].Text;
	std::string Close = Open == "(" ? ")" : (Open == "{" ? "}" : (Open == "[" ? "]" : ">"));
	int Depth = 0;
	for (size_t I = OpenIndex; I < Tokens.size(); ++I)
	{
		// Brackets inside string and character literals sit in tokens of other types and so do not
		// count.
		if (Tokens[I].Type != ETokenType::Symbol)
		{
			continue;
		}
		if (Tokens[I].Text == Open)
		{
			++Depth;
		}
		else if (Tokens[I].Text == Close)
		{
			if (--Depth == 0)
			{
				return I;
			}
		}
	}
	return std::string::npos;
}

// Splits the tokens from Begin up to but not including End at commas outside brackets and template
// arguments: TMap<int32, FName> A, int32 B gives two ranges. The last range is pushed
// unconditionally, so empty input yields one empty range and a trailing comma an empty last one;
// the callers decide whether to skip or reject those.
void FHeaderParser::SplitTopLevel(const std::vector<FToken>& InTokens, size_t Begin, size_t End, std::vector<std::pair<size_t, size_t>>& OutRanges)
{
	int Depth = 0;
	int Angle = 0;
	size_t Start = Begin;
	for (size_t I = Begin; I < End; ++I)
	{
		const FToken& T = InTokens[I];
		if (T.Type != ETokenType::Symbol)
		{
			continue;
		}
		if (T.Text == "(" || T.Text == "{" || T.Text == "[")
		{
			++Depth;
		}
		else if (T.Text == ")" || T.Text == "}" || T.Text == "]")
		{
			--Depth;
		}
		else if (T.Text == "<" && Depth == 0)
		{
			// A shift such as 1 << 2 in an enumerator does not count here, because the lexer
			// delivers << as one token.
			++Angle;
		}
		else if (T.Text == ">" && Depth == 0 && Angle > 0)
		{
			--Angle;
		}
		else if (T.Text == "," && Depth == 0 && Angle == 0)
		{
			OutRanges.push_back({Start, I});
			Start = I + 1;
		}
	}
	OutRanges.push_back({Start, End});
}

std::string FHeaderParser::JoinTokens(const std::vector<FToken>& InTokens, size_t Begin, size_t End)
{
	std::string Out;
	for (size_t I = Begin; I < End; ++I)
	{
		const FToken& T = InTokens[I];
		if (!Out.empty())
		{
			const FToken& Prev = InTokens[I - 1];
			bool bPrevWord = Prev.Type != ETokenType::Symbol;
			bool bWord = T.Type != ETokenType::Symbol;
			bool bSpace = (bPrevWord && bWord) || (Prev.Is(",")) || (bWord && (Prev.Is("&") || Prev.Is("*") || Prev.Is("&&") || Prev.Is("=")))
				|| (T.Is("=") || Prev.Is("="));
			if (bSpace)
			{
				Out += ' ';
			}
		}
		Out += T.Text;
	}
	return Out;
}

// Reads the comma list of an annotation, of UMETA or of a bracketed value, the last by calling
// itself. Category="A", meta=(X, Y=2) appends Category with Value A, and meta with the List pairs
// X with an empty value and Y with 2. Empty ranges, as after a trailing comma, are skipped. Pos is
// left alone, so the caller has to move it.
bool FHeaderParser::ParseSpecifierList(size_t Begin, size_t End, std::vector<FSpecifier>& Out)
{
	using namespace HeaderParserPrivate;
	if (Begin >= End)
	{
		return true;
	}
	std::vector<std::pair<size_t, size_t>> Ranges;
	SplitTopLevel(Tokens, Begin, End, Ranges);
	for (const auto& [RangeBegin, RangeEnd] : Ranges)
	{
		if (RangeBegin >= RangeEnd)
		{
			continue;
		}
		const FToken& Key = Tokens[RangeBegin];
		if (!Key.IsIdentifier())
		{
			return Fail(Key.Line, "expected a specifier name, found '" + Key.Text + "'");
		}
		FSpecifier Spec;
		Spec.Key = Key.Text;
		if (RangeEnd - RangeBegin > 1)
		{
			if (!Tokens[RangeBegin + 1].Is("="))
			{
				return Fail(Tokens[RangeBegin + 1].Line, "expected '=' or ',' after specifier '" + Key.Text + "', found '" + Tokens[RangeBegin + 1].Text + "'");
			}
			size_t ValueBegin = RangeBegin + 2;
			if (ValueBegin >= RangeEnd)
			{
				return Fail(Key.Line, "missing value for specifier '" + Key.Text + "'");
			}
			if (Tokens[ValueBegin].Is("("))
			{
				size_t Close = FindMatching(ValueBegin);
				// The closing bracket must also end the range, so Key=(A) B is an error.
				if (Close == std::string::npos || Close + 1 != RangeEnd)
				{
					return Fail(Tokens[ValueBegin].Line, "malformed list for specifier '" + Key.Text + "'");
				}
				std::vector<FSpecifier> Inner;
				if (!ParseSpecifierList(ValueBegin + 1, Close, Inner))
				{
					return false;
				}
				Spec.bHasList = true;
				for (const FSpecifier& Item : Inner)
				{
					// List holds plain key and value pairs, which leaves no place for a list
					// inside a list.
					if (Item.bHasList)
					{
						return Fail(Tokens[ValueBegin].Line, "nested lists are not allowed in '" + Key.Text + "'");
					}
					Spec.List.push_back({Item.Key, Item.Value});
				}
			}
			else if (RangeEnd - ValueBegin == 1)
			{
				Spec.Value = Unquote(Tokens[ValueBegin].Text);
			}
			else
			{
				// Several tokens are kept as source text: ClampMin=-1 arrives as - and 1 and is
				// joined to -1.
				Spec.Value = JoinTokens(Tokens, ValueBegin, RangeEnd);
			}
		}
		Out.push_back(std::move(Spec));
	}
	return true;
}

// Expects Pos on the macro name and leaves it just past the closing bracket. Pairs from meta lists
// are appended to Out.Meta, in order if meta occurs more than once, and the other items go to
// Specifiers, so Has("meta") does not find them.
bool FHeaderParser::ParseAnnotation(FAnnotation& Out)
{
	using namespace HeaderParserPrivate;
	const FToken& Macro = Tokens[Pos];
	Out.Line = Macro.Line;
	++Pos;
	if (!Peek() || !Peek()->Is("("))
	{
		return Fail(Macro.Line, "expected '(' after " + Macro.Text);
	}
	size_t Close = FindMatching(Pos);
	if (Close == std::string::npos)
	{
		return Fail(Macro.Line, "unbalanced parentheses in " + Macro.Text + "(...)");
	}
	std::vector<FSpecifier> Specs;
	if (!ParseSpecifierList(Pos + 1, Close, Specs))
	{
		return false;
	}
	for (FSpecifier& Spec : Specs)
	{
		if (EqualsNoCase(Spec.Key, "meta"))
		{
			if (!Spec.bHasList)
			{
				return Fail(Macro.Line, "meta must be a list: meta=(Key=Value, ...)");
			}
			Out.Meta.insert(Out.Meta.end(), Spec.List.begin(), Spec.List.end());
		}
		else
		{
			Out.Specifiers.push_back(std::move(Spec));
		}
	}
	Pos = Close + 1;
	return true;
}

bool FHeaderParser::Parse(FParseError& OutError)
{
	using namespace HeaderParserPrivate;
	// Counts open braces, namespaces included, so an annotated type inside a namespace is refused
	// as well as one inside a function body.
	int Depth = 0;
	while (Pos < Tokens.size() && !bFailed)
	{
		const FToken& Token = Tokens[Pos];
		if (Token.IsIdentifier() && IsTypeAnnotation(Token.Text))
		{
			if (Depth != 0)
			{
				Fail(Token.Line, Token.Text + " must be used at global scope");
				break;
			}
			std::string Macro = Token.Text;
			FAnnotation Annotation;
			if (!ParseAnnotation(Annotation))
			{
				break;
			}
			if (Macro == "UENUM")
			{
				// The result is not tested here or for ParseType; each failure goes through Fail,
				// and the loop condition reads bFailed.
				ParseEnum(Annotation);
			}
			else
			{
				ParseType(Macro == "UCLASS" ? ETypeKind::Class : (Macro == "USTRUCT" ? ETypeKind::Struct : ETypeKind::Interface), Annotation);
			}
			continue;
		}
		if (Token.IsIdentifier() && (IsMemberAnnotation(Token.Text) || IsBodyMacro(Token.Text)))
		{
			Fail(Token.Line, Token.Text + " outside a UCLASS, USTRUCT or UINTERFACE body");
			break;
		}
		if (Token.IsIdentifier() && Token.Text == "UMETA")
		{
			Fail(Token.Line, "UMETA outside a UENUM");
			break;
		}
		if (Depth == 0 && (Token.Is("class") || Token.Is("struct")) && TryParseNativeInterface())
		{
			continue;
		}
		// False from TryParseNativeInterface means either an ordinary class or a reported error,
		// and bFailed tells them apart.
		if (bFailed)
		{
			break;
		}
		if (Token.Is("{"))
		{
			++Depth;
		}
		else if (Token.Is("}"))
		{
			--Depth;
		}
		++Pos;
	}
	if (bFailed)
	{
		OutError = Error;
		return false;
	}
	return true;
}

// A plain class whose body has GENERATED_BODY(): the I-side of an interface declared just before.
bool FHeaderParser::TryParseNativeInterface()
{
	using namespace HeaderParserPrivate;
	// Looks ahead with Cursor and leaves Pos alone, so that after a false result Parse can step
	// through the class as ordinary tokens. Forward declarations, enum class and classes without a
	// body macro end that way.
	size_t Cursor = Pos + 1;
	// Steps over export macros such as MYGAME_API. The size test asks for at least one character
	// before the suffix.
	while (Cursor < Tokens.size() && Tokens[Cursor].IsIdentifier() && Tokens[Cursor].Text.size() > 4 &&
		Tokens[Cursor].Text.compare(Tokens[Cursor].Text.size() - 4, 4, "_API") == 0)
	{
		++Cursor;
	}
	if (Cursor >= Tokens.size() || !Tokens[Cursor].IsIdentifier())
	{
		return false;
	}
	size_t NameIndex = Cursor++;
	if (Cursor < Tokens.size() && Tokens[Cursor].Is("final"))
	{
		++Cursor;
	}
	if (Cursor >= Tokens.size() || !(Tokens[Cursor].Is(":") || Tokens[Cursor].Is("{")))
	{
		return false;
	}
	while (Cursor < Tokens.size() && !Tokens[Cursor].Is("{"))
	{
		if (Tokens[Cursor].Is(";") || Tokens[Cursor].Is("(") || Tokens[Cursor].Is(")"))
		{
			return false;
		}
		++Cursor;
	}
	if (Cursor >= Tokens.size())
	{
		return false;
	}
	size_t Close = FindMatching(Cursor);
	if (Close == std::string::npos)
	{
		return false;
	}
	bool bHasBody = false;
	int Depth = 0;
	for (size_t I = Cursor + 1; I < Close; ++I)
	{
		// A macro counts only directly in this body; inside nested braces it belongs to something
		// else.
		if (Tokens[I].Is("{"))
		{
			++Depth;
		}
		else if (Tokens[I].Is("}"))
		{
			--Depth;
		}
		else if (Depth == 0 && Tokens[I].IsIdentifier() && IsBodyMacro(Tokens[I].Text))
		{
			bHasBody = true;
		}
	}
	if (!bHasBody)
	{
		return false;
	}
	const std::string& Name = Tokens[NameIndex].Text;
	// IDamageable is looked up as UDamageable, which must already be in Info.Types, so the U class
	// has to come first in the header.
	const FTypeDecl* UInterface = Name.size() > 1 && Name[0] == 'I' ? Info.FindType("U" + Name.substr(1)) : nullptr;
	if (!UInterface || UInterface->Kind != ETypeKind::Interface)
	{
		return Fail(Tokens[NameIndex].Line, "'" + Name + "' has GENERATED_BODY() but no UCLASS/USTRUCT annotation (an interface needs UINTERFACE() on U" +
			(Name.size() > 1 ? Name.substr(1) : Name) + " declared before it)");
	}
	// ParseType starts again from Pos, which still stands on the class keyword.
	return ParseType(ETypeKind::NativeInterface, FAnnotation{});
}

// Expects Pos on class or struct and leaves it past the ; that follows the body. The declaration
// is built in a local and moved into Info as the last step, so a failure adds nothing.
bool FHeaderParser::ParseType(ETypeKind Kind, const FAnnotation& Annotation)
{
	FTypeDecl Type;
	Type.Kind = Kind;
	Type.Annotation = Annotation;
	const FToken* Keyword = Peek();
	if (!Keyword || !(Keyword->Is("class") || Keyword->Is("struct")))
	{
		return Fail(Keyword ? Keyword->Line : CurrentLine(), "expected 'class' or 'struct' after the annotation");
	}
	Type.Line = Keyword->Line;
	++Pos;
	while (Peek() && Peek()->IsIdentifier() && Peek()->Text.size() > 4 && Peek()->Text.compare(Peek()->Text.size() - 4, 4, "_API") == 0)
	{
		++Pos;
	}
	if (!Peek() || !Peek()->IsIdentifier())
	{
		return Fail(CurrentLine(), "expected a type name");
	}
	Type.Name = Peek()->Text;
	++Pos;
	if (Peek() && Peek()->Is("final"))
	{
		++Pos;
	}
	if (Peek() && Peek()->Is(":"))
	{
		++Pos;
		size_t Begin = Pos;
		while (Pos < Tokens.size() && !Tokens[Pos].Is("{") && !Tokens[Pos].Is(";"))
		{
			++Pos;
		}
		if (Pos >= Tokens.size() || Tokens[Pos].Is(";"))
		{
			return Fail(Type.Line, "expected '{' after the base list of '" + Type.Name + "'");
		}
		std::vector<std::pair<size_t, size_t>> Ranges;
		SplitTopLevel(Tokens, Begin, Pos, Ranges);
		for (auto [RangeBegin, RangeEnd] : Ranges)
		{
			while (RangeBegin < RangeEnd && (Tokens[RangeBegin].Is("public") || Tokens[RangeBegin].Is("protected") || Tokens[RangeBegin].Is("private") || Tokens[RangeBegin].Is("virtual")))
			{
				++RangeBegin;
			}
			if (RangeBegin >= RangeEnd)
			{
				return Fail(Type.Line, "empty base class in '" + Type.Name + "'");
			}
			Type.Bases.push_back(JoinTokens(Tokens, RangeBegin, RangeEnd));
		}
		// The first base is taken as the super class. For UFoo : public UObject, public IBar that
		// is UObject, and Bases holds UObject and IBar without their access words.
		Type.SuperName = Type.Bases.front();
	}
	if (!Peek() || !Peek()->Is("{"))
	{
		return Fail(CurrentLine(), "expected the body of '" + Type.Name + "'");
	}

	// A USTRUCT may stand without a base, while the other two annotated kinds must have one. The
	// I-side needs no test, since TryParseNativeInterface has already checked its name.
	const char Prefix = Type.Name.empty() ? ' ' : Type.Name[0];
	switch (Kind)
	{
	case ETypeKind::Class:
		if (Prefix != 'U' && Prefix != 'A')
		{
			return Fail(Type.Line, "UCLASS name '" + Type.Name + "' must start with U or A");
		}
		if (Type.SuperName.empty())
		{
			return Fail(Type.Line, "UCLASS '" + Type.Name + "' must derive from a UObject class");
		}
		break;
	case ETypeKind::Interface:
		if (Prefix != 'U')
		{
			return Fail(Type.Line, "UINTERFACE name '" + Type.Name + "' must start with U");
		}
		if (Type.SuperName.empty())
		{
			return Fail(Type.Line, "UINTERFACE '" + Type.Name + "' must derive from UInterface");
		}
		break;
	case ETypeKind::Struct:
		if (Prefix != 'F')
		{
			return Fail(Type.Line, "USTRUCT name '" + Type.Name + "' must start with F");
		}
		break;
	case ETypeKind::NativeInterface:
		break;
	}

	size_t Open = Pos;
	size_t Close = FindMatching(Open);
	if (Close == std::string::npos)
	{
		return Fail(Tokens[Open].Line, "unterminated body of '" + Type.Name + "'");
	}
	if (!ParseTypeBody(Type, Open, Close))
	{
		return false;
	}
	// ParseProperty and ParseFunction move Pos while they read annotations, so it is set afresh
	// from Close.
	Pos = Close + 1;
	if (!Peek() || !Peek()->Is(";"))
	{
		return Fail(Tokens[Close].Line, "expected ';' after the body of '" + Type.Name + "'");
	}
	++Pos;
	if (Info.FindType(Type.Name))
	{
		return Fail(Type.Line, "'" + Type.Name + "' is declared twice");
	}
	Info.Types.push_back(std::move(Type));
	return true;
}

// Walks the top level of the body. ParseProperty and ParseFunction take Cursor by reference and
// move it past what they read. Other identifiers land in DeclaredNames, keywords and type names
// included, so a match there says that the word occurs, not that a member has that name.
bool FHeaderParser::ParseTypeBody(FTypeDecl& Type, size_t BodyOpen, size_t BodyClose)
{
	using namespace HeaderParserPrivate;
	size_t Cursor = BodyOpen + 1;
	while (Cursor < BodyClose)
	{
		const FToken& Token = Tokens[Cursor];
		if (Token.Is("{") || Token.Is("("))
		{
			// Bracketed text is stepped over whole, which keeps parameter names, function bodies
			// and the contents of nested types out of DeclaredNames.
			size_t Close = FindMatching(Cursor);
			if (Close == std::string::npos || Close > BodyClose)
			{
				return Fail(Token.Line, "unbalanced '" + Token.Text + "' in '" + Type.Name + "'");
			}
			Cursor = Close + 1;
			continue;
		}
		if (Token.IsIdentifier())
		{
			if (IsBodyMacro(Token.Text))
			{
				// Token lines start at 1, so 0 means that no body macro has been seen yet.
				if (Type.BodyLine != 0)
				{
					return Fail(Token.Line, "'" + Type.Name + "' has more than one " + Token.Text + "()");
				}
				// BodyClose is itself a valid index, so once the first test passes both tokens
				// after the macro exist.
				if (Cursor + 2 > BodyClose || !Tokens[Cursor + 1].Is("(") || !Tokens[Cursor + 2].Is(")"))
				{
					return Fail(Token.Line, Token.Text + " must be written " + Token.Text + "()");
				}
				Type.BodyLine = Token.Line;
				Type.bLegacyBody = IsLegacyBodyMacro(Token.Text) || (Token.Text == "GENERATED_IINTERFACE_BODY");
				Cursor += 3;
				continue;
			}
			if (Token.Text == "UPROPERTY")
			{
				if (!ParseProperty(Type, Cursor, BodyClose))
				{
					return false;
				}
				continue;
			}
			if (Token.Text == "UFUNCTION")
			{
				if (!ParseFunction(Type, Cursor, BodyClose))
				{
					return false;
				}
				continue;
			}
			if (IsTypeAnnotation(Token.Text))
			{
				return Fail(Token.Line, "nested reflected types are not supported (in '" + Type.Name + "')");
			}
			if (Token.Text == "UMETA")
			{
				return Fail(Token.Line, "UMETA outside a UENUM");
			}
			// The type's own name before a bracket is a constructor, unless a ~ in front makes it
			// the destructor.
			if (Token.Text == Type.Name && Cursor + 1 < BodyClose && Tokens[Cursor + 1].Is("(") && !(Cursor > 0 && Tokens[Cursor - 1].Is("~")))
			{
				Type.bUserConstructor = true;
			}
			Type.DeclaredNames.push_back(Token.Text);
		}
		++Cursor;
	}
	if (Type.BodyLine == 0)
	{
		return Fail(Type.Line, "'" + Type.Name + "' is missing GENERATED_BODY()");
	}
	return true;
}

// Finds the closing ; first, then the point where the declarator stops, and reads back from there.
// int32 Count = 5; stops at the =, so the token before it, Count, is the name and int32 the type.
// Cursor ends just past the ;.
bool FHeaderParser::ParseProperty(FTypeDecl& Type, size_t& Cursor, size_t BodyClose)
{
	// ParseAnnotation works on Pos, so the cursor has to be copied there first.
	Pos = Cursor;
	FPropertyDecl Property;
	if (!ParseAnnotation(Property.Annotation))
	{
		return false;
	}
	size_t Begin = Pos;
	size_t End = Begin;
	int Depth = 0;
	while (End < BodyClose)
	{
		const FToken& T = Tokens[End];
		if (T.Is("(") || T.Is("{") || T.Is("["))
		{
			++Depth;
		}
		else if (T.Is(")") || T.Is("}") || T.Is("]"))
		{
			--Depth;
		}
		else if (Depth == 0 && T.Is(";"))
		{
			break;
		}
		else if (Depth == 0 && T.IsIdentifier() && (T.Text == "UPROPERTY" || T.Text == "UFUNCTION"))
		{
			// Reaching the next annotation means the ; is missing; stopping here puts the error on
			// this property instead of swallowing the member after it.
			break;
		}
		++End;
	}
	if (End >= BodyClose || !Tokens[End].Is(";"))
	{
		return Fail(Property.Annotation.Line, "UPROPERTY must be followed by a member declaration ending in ';'");
	}
	while (Begin < End && (Tokens[Begin].Is("mutable")))
	{
		++Begin;
	}
	if (Begin < End && Tokens[Begin].Is("static"))
	{
		return Fail(Tokens[Begin].Line, "UPROPERTY cannot be static");
	}
	// The declarator ends at the first initialiser, bit-field width or array bound.
	size_t Stop = End;
	int Angle = 0;
	for (size_t I = Begin; I < End; ++I)
	{
		const FToken& T = Tokens[I];
		// Commas and brackets inside template arguments belong to the type, so TMap<int32, FName>
		// does not trip the tests below. EFoo::Type is no bit-field either, because the lexer
		// delivers :: as one token.
		if (T.Is("<"))
		{
			++Angle;
		}
		else if (T.Is(">") && Angle > 0)
		{
			--Angle;
		}
		else if (Angle == 0 && (T.Is("=") || T.Is("{") || T.Is(":") || T.Is("[")))
		{
			Stop = I;
			break;
		}
		else if (Angle == 0 && T.Is("("))
		{
			return Fail(T.Line, "UPROPERTY must be followed by a member variable, not a function");
		}
		else if (Angle == 0 && T.Is(","))
		{
			return Fail(T.Line, "declare one UPROPERTY per declaration");
		}
	}
	// The name needs at least one type token in front of it, so UPROPERTY() Count; is refused.
	if (Stop <= Begin + 1 || !Tokens[Stop - 1].IsIdentifier())
	{
		return Fail(Property.Annotation.Line, "cannot read the UPROPERTY declaration (expected 'Type Name;')");
	}
	Property.Name = Tokens[Stop - 1].Text;
	Property.TypeText = JoinTokens(Tokens, Begin, Stop - 1);
	Property.Line = Tokens[Stop - 1].Line;
	// Stop equals End when nothing follows the name, as in int32 Count;, while uint8 bOn : 1;
	// stops at the colon.
	Property.bBitField = Stop < End && Tokens[Stop].Is(":");
	Type.DeclaredNames.push_back(Property.Name);
	Type.Properties.push_back(std::move(Property));
	Cursor = End + 1;
	return true;
}

// Reads qualifiers, return type and name, parameters, and then the tail up to a ; or an inline
// body, and leaves Cursor just past it. In virtual const FString& GetName() const; the qualifier
// is consumed first, the token before the bracket is the name, and const FString& is the return
// type.
bool FHeaderParser::ParseFunction(FTypeDecl& Type, size_t& Cursor, size_t BodyClose)
{
	Pos = Cursor;
	FFunctionDecl Function;
	if (!ParseAnnotation(Function.Annotation))
	{
		return false;
	}
	size_t I = Pos;
	// Leading qualifiers and attributes.
	for (;;)
	{
		if (I >= BodyClose)
		{
			return Fail(Function.Annotation.Line, "UFUNCTION must be followed by a function declaration");
		}
		const FToken& T = Tokens[I];
		if (T.Is("virtual"))
		{
			Function.bVirtual = true;
		}
		else if (T.Is("static"))
		{
			Function.bStatic = true;
		}
		else if (T.Is("inline") || T.Is("FORCEINLINE") || T.Is("FORCENOINLINE") || T.Is("explicit") || T.Is("constexpr") || T.Is("UE_NODISCARD"))
		{
		}
		else if (T.Is("[") && I + 1 < BodyClose && Tokens[I + 1].Is("["))
		{
			size_t Close = FindMatching(I);
			if (Close == std::string::npos)
			{
				return Fail(T.Line, "malformed attribute");
			}
			I = Close;
		}
		else
		{
			break;
		}
		++I;
	}
	size_t ReturnBegin = I;
	int Angle = 0;
	size_t Open = std::string::npos;
	for (; I < BodyClose; ++I)
	{
		const FToken& T = Tokens[I];
		// Brackets inside template arguments do not open the parameter list: in
		// TFunction<void(int32)> Get() the one after Get does.
		if (T.Is("<"))
		{
			++Angle;
		}
		else if (T.Is(">") && Angle > 0)
		{
			--Angle;
		}
		else if (Angle == 0 && T.Is("("))
		{
			Open = I;
			break;
		}
		else if (T.Is(";") || T.Is("{") || T.Is("=") || (T.IsIdentifier() && (T.Text == "UPROPERTY" || T.Text == "UFUNCTION")))
		{
			break;
		}
	}
	// There must be room for a return type and a name before the bracket, which also turns
	// constructors away.
	if (Open == std::string::npos || Open <= ReturnBegin + 1 || !Tokens[Open - 1].IsIdentifier())
	{
		return Fail(Function.Annotation.Line, "UFUNCTION must be followed by a function declaration 'ReturnType Name(Params)'");
	}
	Function.Name = Tokens[Open - 1].Text;
	Function.Line = Tokens[Open - 1].Line;
	Function.ReturnType = JoinTokens(Tokens, ReturnBegin, Open - 1);
	size_t Close = FindMatching(Open);
	if (Close == std::string::npos || Close >= BodyClose)
	{
		return Fail(Function.Line, "unbalanced parameter list of '" + Function.Name + "'");
	}
	if (!ParseParams(Function, Open, Close))
	{
		return false;
	}
	I = Close + 1;
	bool bDone = false;
	while (I < BodyClose && !bDone)
	{
		const FToken& T = Tokens[I];
		if (T.Is("const"))
		{
			Function.bConst = true;
			++I;
		}
		else if (T.Is("override") || T.Is("final") || T.Is("noexcept"))
		{
			++I;
		}
		else if (T.Is("=") && I + 1 < BodyClose)
		{
			I += 2; // = 0, = default
		}
		else if (T.IsIdentifier() && I + 1 < BodyClose && Tokens[I + 1].Is("("))
		{
			size_t MacroClose = FindMatching(I + 1); // PURE_VIRTUAL(...) and the like
			if (MacroClose == std::string::npos || MacroClose >= BodyClose)
			{
				return Fail(T.Line, "unbalanced parentheses after '" + Function.Name + "'");
			}
			// The macro supplies a definition, so it counts as a body and an event that uses it is
			// refused below.
			Function.bHasBody = T.Text == "PURE_VIRTUAL";
			I = MacroClose + 1;
		}
		else if (T.Is(";"))
		{
			++I;
			bDone = true;
		}
		else if (T.Is("{"))
		{
			size_t BodyEnd = FindMatching(I);
			if (BodyEnd == std::string::npos || BodyEnd >= BodyClose)
			{
				return Fail(T.Line, "unterminated body of '" + Function.Name + "'");
			}
			Function.bHasBody = true;
			I = BodyEnd + 1;
			// A ; after an inline body is optional and is consumed here if present.
			if (I < BodyClose && Tokens[I].Is(";"))
			{
				++I;
			}
			bDone = true;
		}
		else
		{
			return Fail(T.Line, "unexpected '" + T.Text + "' after the parameters of '" + Function.Name + "'");
		}
	}
	if (!bDone)
	{
		return Fail(Function.Line, "expected ';' after the declaration of '" + Function.Name + "'");
	}
	// The event rules wait until here because the tail of the declaration decides whether there is
	// a body.
	if (Function.IsEvent() && Function.bStatic)
	{
		return Fail(Function.Line, "event '" + Function.Name + "' cannot be static");
	}
	if (Function.IsEvent() && Function.bHasBody)
	{
		return Fail(Function.Line, "event '" + Function.Name + "' must not have a C++ body (the header tool writes it" +
			(Function.IsNativeEvent() ? "; implement " + Function.Name + "_Implementation instead)" : ")"));
	}
	if (Function.IsNativeEvent() && Function.IsImplementableEvent())
	{
		return Fail(Function.Line, "'" + Function.Name + "' cannot be both BlueprintNativeEvent and BlueprintImplementableEvent");
	}
	// Compares against annotated functions, so a plain C++ overload without UFUNCTION does not
	// count as a clash.
	for (const FFunctionDecl& Existing : Type.Functions)
	{
		if (Existing.Name == Function.Name)
		{
			return Fail(Function.Line, "UFUNCTION '" + Function.Name + "' cannot be overloaded");
		}
	}
	Type.DeclaredNames.push_back(Function.Name);
	Type.Functions.push_back(std::move(Function));
	Cursor = I;
	return true;
}

bool FHeaderParser::ParseParams(FFunctionDecl& Function, size_t Open, size_t Close)
{
	// Both () and (void) mean no parameters. Without this test () would reach the loop as one
	// empty range and be rejected.
	if (Close == Open + 1 || (Close == Open + 2 && Tokens[Open + 1].Is("void")))
	{
		return true;
	}
	std::vector<std::pair<size_t, size_t>> Ranges;
	SplitTopLevel(Tokens, Open + 1, Close, Ranges);
	for (auto [Begin, End] : Ranges)
	{
		if (Begin >= End)
		{
			return Fail(Tokens[Open].Line, "empty parameter in '" + Function.Name + "'");
		}
		FParamDecl Param;
		size_t DeclEnd = End;
		int Depth = 0;
		// Looks for the first = outside brackets and template arguments. int32 Count = 3 is cut
		// there, which leaves int32 Count as the declaration and 3 as the default.
		for (size_t I = Begin; I < End; ++I)
		{
			const FToken& T = Tokens[I];
			if (T.Is("(") || T.Is("<") || T.Is("{") || T.Is("["))
			{
				++Depth;
			}
			else if (T.Is(")") || T.Is(">") || T.Is("}") || T.Is("]"))
			{
				--Depth;
			}
			else if (Depth == 0 && T.Is("="))
			{
				DeclEnd = I;
				Param.Default = JoinTokens(Tokens, I + 1, End);
				break;
			}
			else if (Depth == 0 && T.Is("["))
			{
				return Fail(T.Line, "array parameters are not supported in UFUNCTION '" + Function.Name + "'");
			}
		}
		if (DeclEnd == Begin)
		{
			return Fail(Tokens[Begin].Line, "missing parameter type in '" + Function.Name + "'");
		}
		const FToken& Last = Tokens[DeclEnd - 1];
		// A final identifier is the name unless it is the whole declaration, follows :: or is
		// const. So int32 A is named A, while int32, EFoo::Type and int32 const count as unnamed
		// and are called Param0, Param1 and so on by position.
		bool bNamed = DeclEnd - Begin > 1 && Last.IsIdentifier() && !Tokens[DeclEnd - 2].Is("::") && Last.Text != "const";
		if (bNamed)
		{
			Param.Name = Last.Text;
			Param.Type = JoinTokens(Tokens, Begin, DeclEnd - 1);
		}
		else
		{
			Param.Name = "Param" + std::to_string(Function.Params.size());
			Param.Type = JoinTokens(Tokens, Begin, DeclEnd);
		}
		Function.Params.push_back(std::move(Param));
	}
	return true;
}

// Expects Pos just past the UENUM annotation and accepts enum, enum class and an enum wrapped in a
// namespace. For namespace EFoo { enum Type { A }; } the name is taken from the namespace, so Name
// is EFoo and CppType gives EFoo::Type.
bool FHeaderParser::ParseEnum(const FAnnotation& Annotation)
{
	FEnumDecl Enum;
	Enum.Annotation = Annotation;
	const FToken* Token = Peek();
	if (!Token)
	{
		return Fail(CurrentLine(), "expected an enum after UENUM");
	}
	Enum.Line = Token->Line;
	size_t NamespaceClose = std::string::npos;
	if (Token->Is("namespace"))
	{
		Enum.Form = EEnumForm::Namespaced;
		++Pos;
		if (!Peek() || !Peek()->IsIdentifier())
		{
			return Fail(CurrentLine(), "expected the namespace name of the UENUM");
		}
		Enum.Name = Peek()->Text;
		++Pos;
		if (!Peek() || !Peek()->Is("{"))
		{
			return Fail(CurrentLine(), "expected '{' after namespace " + Enum.Name);
		}
		// The closing brace is found before the enum is read, so that afterwards Pos can be
		// compared with it.
		NamespaceClose = FindMatching(Pos);
		if (NamespaceClose == std::string::npos)
		{
			return Fail(CurrentLine(), "unterminated namespace " + Enum.Name);
		}
		++Pos;
		if (!Peek() || !Peek()->Is("enum"))
		{
			return Fail(CurrentLine(), "expected 'enum Type' inside namespace " + Enum.Name);
		}
		++Pos;
		if (!Peek() || !Peek()->IsIdentifier())
		{
			return Fail(CurrentLine(), "expected the enum name inside namespace " + Enum.Name);
		}
		++Pos; // conventionally "Type"
	}
	else if (Token->Is("enum"))
	{
		++Pos;
		Enum.Form = EEnumForm::Plain;
		if (Peek() && (Peek()->Is("class") || Peek()->Is("struct")))
		{
			Enum.Form = EEnumForm::EnumClass;
			++Pos;
		}
		if (!Peek() || !Peek()->IsIdentifier())
		{
			return Fail(CurrentLine(), "expected the enum name");
		}
		Enum.Name = Peek()->Text;
		++Pos;
	}
	else
	{
		return Fail(Token->Line, "UENUM must be followed by an enum or a namespace holding one");
	}
	if (Peek() && Peek()->Is(":"))
	{
		++Pos;
		size_t Begin = Pos;
		while (Peek() && !Peek()->Is("{") && !Peek()->Is(";"))
		{
			++Pos;
		}
		Enum.Underlying = JoinTokens(Tokens, Begin, Pos);
	}
	if (!Peek() || !Peek()->Is("{"))
	{
		return Fail(CurrentLine(), "expected the enumerators of '" + Enum.Name + "'");
	}
	size_t Open = Pos;
	size_t Close = FindMatching(Open);
	if (Close == std::string::npos)
	{
		return Fail(Tokens[Open].Line, "unterminated enum '" + Enum.Name + "'");
	}
	if (!ParseEnumEntries(Enum, Open, Close))
	{
		return false;
	}
	Pos = Close + 1;
	if (!ExpectSymbol(";"))
	{
		return false;
	}
	if (NamespaceClose != std::string::npos)
	{
		// After the enum's own ; the next token must be the namespace's brace. No ; is asked for
		// after that brace.
		if (Pos != NamespaceClose)
		{
			return Fail(CurrentLine(), "namespace " + Enum.Name + " must hold only its enum");
		}
		Pos = NamespaceClose + 1;
	}
	// Even {} yields one range, which ParseEnumEntries skips as empty, so the lack of enumerators
	// shows up here.
	if (Enum.Entries.empty())
	{
		return Fail(Enum.Line, "UENUM '" + Enum.Name + "' has no enumerators");
	}
	for (const FEnumDecl& Other : Info.Enums)
	{
		if (Other.Name == Enum.Name)
		{
			return Fail(Enum.Line, "UENUM '" + Enum.Name + "' is declared twice");
		}
	}
	Info.Enums.push_back(std::move(Enum));
	return true;
}

bool FHeaderParser::ParseEnumEntries(FEnumDecl& Enum, size_t Open, size_t Close)
{
	std::vector<std::pair<size_t, size_t>> Ranges;
	SplitTopLevel(Tokens, Open + 1, Close, Ranges);
	for (auto [Begin, End] : Ranges)
	{
		// A trailing comma after the last enumerator leaves an empty range, which is legal C++ and
		// is skipped.
		if (Begin >= End)
		{
			continue;
		}
		if (!Tokens[Begin].IsIdentifier())
		{
			return Fail(Tokens[Begin].Line, "expected an enumerator name in '" + Enum.Name + "', found '" + Tokens[Begin].Text + "'");
		}
		FEnumEntry Entry;
		Entry.Name = Tokens[Begin].Text;
		// Looks for UMETA and passes over the rest, an explicit value included: A = 3
		// UMETA(DisplayName="X") records the name A and the pair DisplayName and X.
		for (size_t I = Begin + 1; I < End; ++I)
		{
			if (Tokens[I].IsIdentifier() && Tokens[I].Text == "UMETA")
			{
				if (I + 1 >= End || !Tokens[I + 1].Is("("))
				{
					return Fail(Tokens[I].Line, "expected '(' after UMETA");
				}
				size_t MetaClose = FindMatching(I + 1);
				if (MetaClose == std::string::npos || MetaClose >= End)
				{
					return Fail(Tokens[I].Line, "unbalanced UMETA(...)");
				}
				std::vector<FSpecifier> Specs;
				if (!ParseSpecifierList(I + 1 + 1, MetaClose, Specs))
				{
					return false;
				}
				for (const FSpecifier& Spec : Specs)
				{
					if (Spec.bHasList)
					{
						return Fail(Tokens[I].Line, "UMETA takes Key=Value pairs");
					}
					Entry.Meta.push_back({Spec.Key, Spec.Value});
				}
				// Continues after the closing bracket, so the pairs are not scanned again. A
				// further UMETA on the same enumerator would add to the same list.
				I = MetaClose;
			}
		}
		Enum.Entries.push_back(std::move(Entry));
	}
	return true;
}
