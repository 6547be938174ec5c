/*
 * Turns header text into tokens in two passes that keep the same line numbering. Tokenize first
 * calls RemoveCommentsAndDirectives, which blanks comments, then goes line by line with a stack of
 * open conditionals and drops directives and the code of branches not taken. EvaluateCondition
 * supplies the value of #if and #elif expressions. The second pass cuts what remains into tokens
 * and relies on the first having rejected unterminated literals.
 */
#include "HeaderLexer.h"

#include <cctype>
#include <cstdlib>

namespace HeaderLexerPrivate
{
// The cast matters because std::isalpha and its relatives are undefined for negative values, which
// a plain char can hold.
bool IsIdentStart(char C)
{
	return std::isalpha(static_cast<unsigned char>(C)) || C == '_';
}

bool IsIdentChar(char C)
{
	return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
}

// Whether the quote at Quote opens a raw string: R, LR, uR, UR or u8R right before it.
bool IsRawStringQuote(const std::string& Text, size_t Quote)
{
	if (Text[Quote] != '"' || Quote == 0 || Text[Quote - 1] != 'R')
	{
		return false;
	}
	size_t Start = Quote - 1;
	// Walks back over the whole identifier, so a name that merely ends in R is no prefix: FOOR"x"
	// yields FOOR and is rejected, u8R"(x)" yields u8R.
	while (Start > 0 && IsIdentChar(Text[Start - 1]))
	{
		--Start;
	}
	const std::string Prefix = Text.substr(Start, Quote - Start);
	return Prefix == "R" || Prefix == "LR" || Prefix == "uR" || Prefix == "UR" || Prefix == "u8R";
}

// Whether the ' at Quote separates digits (10'000) rather than opening a character literal.
bool IsDigitSeparator(const std::string& Text, size_t Quote)
{
	if (Quote == 0 || Quote + 1 >= Text.size() || !std::isxdigit(static_cast<unsigned char>(Text[Quote - 1])) ||
		!std::isxdigit(static_cast<unsigned char>(Text[Quote + 1])))
	{
		return false;
	}
	// Finds where the run of letters, digits, separators and dots begins. 10'000 begins with 1, so
	// the quote is a separator; u8'a' also has hex digits on both sides of its first quote, but
	// begins with u, so that quote opens a literal.
	size_t Start = Quote;
	while (Start > 0 && (IsIdentChar(Text[Start - 1]) || Text[Start - 1] == '\'' || Text[Start - 1] == '.'))
	{
		--Start;
	}
	return std::isdigit(static_cast<unsigned char>(Text[Start])) != 0;
}

// What ends a raw string literal R"delim(...)delim" whose quote is at Quote and '(' at Open.
// Built by appending: GCC's -O3 misreads `")" + substr + "\""` as an overlapping copy.
std::string RawStringTerminator(const std::string& Text, size_t Quote, size_t Open)
{
	std::string Close(1, ')');
	// For R"x(abc)x" the quote is at 1 and the bracket at 3, so 3 - 1 - 1 = 1 character is copied
	// and the result is )x".
	Close.append(Text, Quote + 1, Open - Quote - 1);
	Close.push_back('"');
	return Close;
}

// Small evaluator for #if expressions: editor switches are 0, unknown names are 1.
class FConditionParser
{
public:
	explicit FConditionParser(const std::string& InText)
		: Text(InText)
	{
	}

	// Recursive descent from the loosest operator: ParseOr calls ParseAnd, then ParseCompare, then
	// ParseUnary, which goes back to ParseOr inside brackets. Text left over at the end, as in A +
	// 1, counts as failure just like a syntax error.
	bool Evaluate(long& OutValue)
	{
		bOk = true;
		OutValue = ParseOr();
		SkipSpace();
		return bOk && Pos == Text.size();
	}

private:
	// Held by reference, so the expression string must outlive the parser.
	const std::string& Text;
	size_t Pos = 0;
	bool bOk = true;

	void SkipSpace()
	{
		while (Pos < Text.size() && std::isspace(static_cast<unsigned char>(Text[Pos])))
		{
			++Pos;
		}
	}

	bool Accept(const char* Op)
	{
		SkipSpace();
		size_t Len = std::char_traits<char>::length(Op);
		if (Text.compare(Pos, Len, Op) == 0)
		{
			Pos += Len;
			return true;
		}
		return false;
	}

	std::string ReadIdentifier()
	{
		SkipSpace();
		size_t Start = Pos;
		while (Pos < Text.size() && IsIdentChar(Text[Pos]))
		{
			++Pos;
		}
		return Text.substr(Start, Pos - Start);
	}

	static long IdentifierValue(const std::string& Name)
	{
		if (Name == "WITH_EDITOR" || Name == "WITH_EDITORONLY_DATA")
		{
			return 0;
		}
		return 1;
	}

	long ParseOr()
	{
		long Value = ParseAnd();
		while (Accept("||"))
		{
			// Parsed into a variable first: a call inside the || would be skipped when Value is
			// already nonzero, leaving its text unread.
			long Rhs = ParseAnd();
			Value = (Value || Rhs) ? 1 : 0;
		}
		return Value;
	}

	long ParseAnd()
	{
		long Value = ParseCompare();
		while (Accept("&&"))
		{
			long Rhs = ParseCompare();
			Value = (Value && Rhs) ? 1 : 0;
		}
		return Value;
	}

	long ParseCompare()
	{
		long Value = ParseUnary();
		// Two-character operators are tried before > and <, because > would also match the start
		// of >= and leave an = that ParseUnary cannot read.
		for (;;)
		{
			if (Accept("=="))
			{
				Value = Value == ParseUnary();
			}
			else if (Accept("!="))
			{
				Value = Value != ParseUnary();
			}
			else if (Accept(">="))
			{
				Value = Value >= ParseUnary();
			}
			else if (Accept("<="))
			{
				Value = Value <= ParseUnary();
			}
			else if (Accept(">"))
			{
				Value = Value > ParseUnary();
			}
			else if (Accept("<"))
			{
				Value = Value < ParseUnary();
			}
			else
			{
				return Value;
			}
		}
	}

	long ParseUnary()
	{
		if (Accept("!"))
		{
			return ParseUnary() ? 0 : 1;
		}
		if (Accept("("))
		{
			long Value = ParseOr();
			if (!Accept(")"))
			{
				bOk = false;
			}
			return Value;
		}
		SkipSpace();
		if (Pos < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Pos])))
		{
			char* End = nullptr;
			// Base 0 accepts decimal, hex and octal, so 0x10 reads as 16.
			long Value = std::strtol(Text.c_str() + Pos, &End, 0);
			Pos = static_cast<size_t>(End - Text.c_str());
			while (Pos < Text.size() && IsIdentChar(Text[Pos]))
			{
				++Pos; // integer suffixes
			}
			return Value;
		}
		std::string Name = ReadIdentifier();
		if (Name.empty())
		{
			bOk = false;
			return 1;
		}
		// The name that follows is read but not looked up, so defined(X) is 1 and !defined(X) is
		// 0.
		if (Name == "defined")
		{
			bool bParen = Accept("(");
			ReadIdentifier();
			if (bParen && !Accept(")"))
			{
				bOk = false;
			}
			return 1;
		}
		if (Accept("("))
		{
			// A function-like macro: value unknown, taken.
			int Depth = 1;
			// Skips the arguments by bracket depth: for F(A, (B)) it goes 1, 2, 1, 0 and stops
			// past the last bracket.
			while (Pos < Text.size() && Depth > 0)
			{
				Depth += Text[Pos] == '(' ? 1 : (Text[Pos] == ')' ? -1 : 0);
				++Pos;
			}
			return 1;
		}
		return IdentifierValue(Name);
	}
};

struct FConditional
{
	// bParentActive tells whether the enclosing code is kept, bActive whether the current branch
	// is, and bAnyTaken whether some branch of this chain was already chosen, which shuts out
	// later ones.
	bool bParentActive = true;
	bool bActive = true;
	bool bAnyTaken = false;
};
}

bool FHeaderLexer::EvaluateCondition(const std::string& Expression)
{
	HeaderLexerPrivate::FConditionParser Parser(Expression);
	long Value = 1;
	// An expression the parser cannot finish counts as true, so its code is kept. Otherwise
	// WITH_EDITOR && X gives 0 && 1 = 0, and !WITH_EDITOR gives 1.
	if (!Parser.Evaluate(Value))
	{
		return true;
	}
	return Value != 0;
}

// Comments go first, so that a # or a quote inside one is not taken for a directive or a literal.
// When bOk comes back false the returned text is incomplete and must not be used.
std::string FHeaderLexer::RemoveCommentsAndDirectives(const std::string& Source, FLexError& OutError, bool& bOk)
{
	using namespace HeaderLexerPrivate;
	bOk = true;

	// Comments become spaces (newlines kept) so line numbers stay right.
	std::string Text = Source;
	size_t I = 0;
	int Line = 1;
	while (I < Text.size())
	{
		char C = Text[I];
		if (C == '\n')
		{
			++Line;
			++I;
		}
		else if (C == '/' && I + 1 < Text.size() && Text[I + 1] == '/')
		{
			while (I < Text.size() && Text[I] != '\n')
			{
				Text[I++] = ' ';
			}
		}
		else if (C == '/' && I + 1 < Text.size() && Text[I + 1] == '*')
		{
			int StartLine = Line;
			Text[I++] = ' ';
			Text[I++] = ' ';
			while (I < Text.size() && !(Text[I] == '*' && I + 1 < Text.size() && Text[I + 1] == '/'))
			{
				if (Text[I] == '\n')
				{
					++Line;
				}
				else
				{
					Text[I] = ' ';
				}
				++I;
			}
			if (I >= Text.size())
			{
				OutError = {StartLine, "unterminated comment"};
				bOk = false;
				return Text;
			}
			Text[I++] = ' ';
			Text[I++] = ' ';
		}
		else if (C == '\'' && IsDigitSeparator(Text, I))
		{
			// Tested before the quote branch, or the ' in 10'000 would open a character literal.
			++I;
		}
		else if (C == '"' || C == '\'')
		{
			if (IsRawStringQuote(Text, I))
			{
				size_t Open = Text.find('(', I);
				if (Open == std::string::npos)
				{
					OutError = {Line, "malformed raw string"};
					bOk = false;
					return Text;
				}
				const std::string Close = RawStringTerminator(Text, I, Open);
				size_t End = Text.find(Close, Open);
				if (End == std::string::npos)
				{
					OutError = {Line, "unterminated raw string"};
					bOk = false;
					return Text;
				}
				for (size_t K = I; K < End + Close.size(); ++K)
				{
					// A raw string may span lines; leaving them uncounted would shift the line of
					// later errors.
					Line += Text[K] == '\n' ? 1 : 0;
				}
				I = End + Close.size();
				continue;
			}
			char Quote = C;
			++I;
			while (I < Text.size() && Text[I] != Quote && Text[I] != '\n')
			{
				// An escape moves two characters, so \" does not end the literal.
				I += Text[I] == '\\' ? 2 : 1;
			}
			if (I >= Text.size() || Text[I] == '\n')
			{
				OutError = {Line, Quote == '"' ? "unterminated string literal" : "unterminated character literal"};
				bOk = false;
				return Text;
			}
			++I;
		}
		else
		{
			++I;
		}
	}

	// Directive lines (with continuations) are blanked; so are lines in conditionals not taken.
	std::vector<FConditional> Stack;
	// Looking at the top entry is enough, because bActive is computed with bParentActive already
	// included.
	auto IsActive = [&Stack]()
	{
		return Stack.empty() || Stack.back().bActive;
	};
	std::string Result;
	Result.reserve(Text.size());
	size_t Pos = 0;
	Line = 1;
	while (Pos < Text.size())
	{
		size_t End = Text.find('\n', Pos);
		if (End == std::string::npos)
		{
			End = Text.size();
		}
		std::string LineText = Text.substr(Pos, End - Pos);
		size_t First = LineText.find_first_not_of(" \t\r");
		if (First != std::string::npos && LineText[First] == '#')
		{
			// Gather continuation lines.
			std::string Directive = LineText.substr(First + 1);
			int Lines = 1;
			// The second test covers CRLF text, where a \r follows the backslash.
			while (!Directive.empty() && (Directive.back() == '\\' || (Directive.back() == '\r' && Directive.size() > 1 && Directive[Directive.size() - 2] == '\\')) && End < Text.size())
			{
				while (!Directive.empty() && (Directive.back() == '\\' || Directive.back() == '\r'))
				{
					Directive.pop_back();
				}
				size_t NextEnd = Text.find('\n', End + 1);
				if (NextEnd == std::string::npos)
				{
					NextEnd = Text.size();
				}
				Directive.push_back(' ');
				Directive.append(Text, End + 1, NextEnd - End - 1);
				End = NextEnd;
				++Lines;
			}
			size_t KeyStart = Directive.find_first_not_of(" \t");
			std::string Keyword;
			std::string Rest;
			if (KeyStart != std::string::npos)
			{
				size_t KeyEnd = KeyStart;
				while (KeyEnd < Directive.size() && IsIdentChar(Directive[KeyEnd]))
				{
					++KeyEnd;
				}
				Keyword = Directive.substr(KeyStart, KeyEnd - KeyStart);
				Rest = Directive.substr(KeyEnd);
			}
			bool bParentActive = IsActive();
			if (Keyword == "if" || Keyword == "ifdef" || Keyword == "ifndef")
			{
				bool bTaken = Keyword == "if" ? EvaluateCondition(Rest) : true;
				// Pushed even inside dropped code, so that the matching #endif removes this entry
				// and not its parent's. #ifdef and #ifndef count as taken whatever they name.
				Stack.push_back({bParentActive, bParentActive && bTaken, bTaken});
			}
			else if (Keyword == "elif")
			{
				if (Stack.empty())
				{
					OutError = {Line, "#elif without #if"};
					bOk = false;
					return Result;
				}
				FConditional& Top = Stack.back();
				// With #if WITH_EDITOR, #elif X, #else, the #if leaves bAnyTaken false, the #elif
				// evaluates to 1 and is kept, and the #else is then dropped.
				bool bTaken = !Top.bAnyTaken && EvaluateCondition(Rest);
				Top.bActive = Top.bParentActive && bTaken;
				Top.bAnyTaken = Top.bAnyTaken || bTaken;
			}
			else if (Keyword == "else")
			{
				if (Stack.empty())
				{
					OutError = {Line, "#else without #if"};
					bOk = false;
					return Result;
				}
				FConditional& Top = Stack.back();
				Top.bActive = Top.bParentActive && !Top.bAnyTaken;
				Top.bAnyTaken = true;
			}
			else if (Keyword == "endif")
			{
				if (Stack.empty())
				{
					OutError = {Line, "#endif without #if"};
					bOk = false;
					return Result;
				}
				Stack.pop_back();
			}
			// Makes up for the joined lines: a directive over three lines adds two newlines here
			// and its last one below.
			Result.append(static_cast<size_t>(Lines - 1), '\n');
			Line += Lines - 1;
		}
		else if (IsActive())
		{
			Result += LineText;
		}
		if (End < Text.size())
		{
			Result += '\n';
			++Line;
		}
		Pos = End + 1;
	}
	if (!Stack.empty())
	{
		OutError = {Line, "unterminated #if"};
		bOk = false;
	}
	return Result;
}

bool FHeaderLexer::Tokenize(const std::string& Source, std::vector<FToken>& OutTokens, FLexError& OutError)
{
	using namespace HeaderLexerPrivate;
	bool bOk = true;
	std::string Text = RemoveCommentsAndDirectives(Source, OutError, bOk);
	if (!bOk)
	{
		return false;
	}

	int Line = 1;
	size_t I = 0;
	while (I < Text.size())
	{
		char C = Text[I];
		if (C == '\n')
		{
			++Line;
			++I;
			continue;
		}
		if (std::isspace(static_cast<unsigned char>(C)))
		{
			++I;
			continue;
		}
		FToken Token;
		// Set before the token is read, so a raw string over several lines carries the line it
		// starts on.
		Token.Line = Line;
		if (IsIdentStart(C))
		{
			size_t Start = I;
			while (I < Text.size() && IsIdentChar(Text[I]))
			{
				++I;
			}
			Token.Type = ETokenType::Identifier;
			Token.Text = Text.substr(Start, I - Start);
			// String prefixes (TEXT is a macro; these are real prefixes).
			if (I < Text.size() && (Text[I] == '"' || Text[I] == '\'') && (Token.Text == "L" || Token.Text == "u8" || Token.Text == "u" || Token.Text == "U" || IsRawStringQuote(Text, I)))
			{
				// Drops the prefix without pushing it, so L"abc" gives the single token "abc". A
				// raw string is still recognised on the next round, since IsRawStringQuote looks
				// back into Text.
				continue;
			}
		}
		else if (std::isdigit(static_cast<unsigned char>(C)) || (C == '.' && I + 1 < Text.size() && std::isdigit(static_cast<unsigned char>(Text[I + 1]))))
		{
			size_t Start = I;
			// A sign joins the number only right after an exponent letter: 1e-5 is one token, 3-1
			// is three.
			while (I < Text.size() && (IsIdentChar(Text[I]) || Text[I] == '.' || Text[I] == '\'' ||
				((Text[I] == '+' || Text[I] == '-') && (Text[I - 1] == 'e' || Text[I - 1] == 'E' || Text[I - 1] == 'p' || Text[I - 1] == 'P'))))
			{
				++I;
			}
			Token.Type = ETokenType::Number;
			Token.Text = Text.substr(Start, I - Start);
		}
		else if (C == '"' || C == '\'')
		{
			size_t Start = I;
			// The first pass checked every raw string is well formed.
			if (IsRawStringQuote(Text, I))
			{
				size_t Open = Text.find('(', I);
				const std::string Close = RawStringTerminator(Text, I, Open);
				size_t End = Text.find(Close, Open);
				for (size_t K = I; K < End; ++K)
				{
					Line += Text[K] == '\n' ? 1 : 0;
				}
				I = End + Close.size();
			}
			else
			{
				++I;
				while (I < Text.size() && Text[I] != C)
				{
					I += Text[I] == '\\' ? 2 : 1;
				}
				++I;
			}
			Token.Type = C == '"' ? ETokenType::String : ETokenType::Char;
			// The quotes stay in the text, which is how the parser's Unquote tells a string from
			// other tokens.
			Token.Text = Text.substr(Start, I - Start);
		}
		else
		{
			Token.Type = ETokenType::Symbol;
			// '>>' stays two tokens so template argument lists close one at a time.
			static const char* const Multi[] = {"::", "->", "...", "&&", "||", "==", "!=", "<=", ">=", "<<", "++", "--", "+=", "-=", "*=", "/="};
			Token.Text = std::string(1, C);
			for (const char* M : Multi)
			{
				size_t Len = std::char_traits<char>::length(M);
				if (Text.compare(I, Len, M) == 0)
				{
					Token.Text = M;
					break;
				}
			}
			I += Token.Text.size();
		}
		OutTokens.push_back(std::move(Token));
	}
	return true;
}
