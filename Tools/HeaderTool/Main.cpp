// CsHeaderTool: reads the reflection annotations of a module's headers and writes, for every header,
// <Base>.generated.h and <Base>.gen.cpp. Usage:
//   CsHeaderTool --module <Name> --root <dir> --out <gendir> --headers <file listing headers, one per line>
// Files are only rewritten when their content changes, so unchanged headers cause no recompiles.

#include "CodeWriter.h"
#include "HeaderLexer.h"
#include "HeaderParser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace HeaderToolMain
{
bool ReadFile(const std::filesystem::path& Path, std::string& Out)
{
	// Binary mode keeps line endings as they are, so the comparison in WriteIfChanged is byte for
	// byte. An empty file gives an empty string and true.
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		return false;
	}
	std::ostringstream Buffer;
	Buffer << File.rdbuf();
	Out = Buffer.str();
	return true;
}

bool WriteIfChanged(const std::filesystem::path& Path, const std::string& Content)
{
	std::string Existing;
	// A missing output fails the read and falls through to the write. Equal content returns before
	// the file is opened, which leaves its timestamp alone.
	if (ReadFile(Path, Existing) && Existing == Content)
	{
		return true;
	}
	std::ofstream File(Path, std::ios::binary | std::ios::trunc);
	File << Content;
	return static_cast<bool>(File);
}

void ReportError(const std::string& File, int Line, const std::string& Message)
{
	// Visual Studio recognises this path(line) form and can jump to the place.
	std::cerr << File << "(" << Line << "): error: " << Message << "\n";
}

// Rules that need the whole header: checked after parsing.
bool Validate(const FHeaderInfo& Info)
{
	// Stops at the first broken rule, so a header reports at most one of these errors per run.
	for (const FTypeDecl& Type : Info.Types)
	{
		if (Type.Kind == ETypeKind::NativeInterface && !Type.Properties.empty())
		{
			ReportError(Info.Path, Type.Properties.front().Line, "interface '" + Type.Name + "' cannot have UPROPERTY members");
			return false;
		}
		if (Type.Kind == ETypeKind::Struct && !Type.Functions.empty())
		{
			ReportError(Info.Path, Type.Functions.front().Line, "USTRUCT '" + Type.Name + "' cannot have UFUNCTION members");
			return false;
		}
		if (Type.Kind == ETypeKind::Class || Type.Kind == ETypeKind::Interface)
		{
			for (const FFunctionDecl& Function : Type.Functions)
			{
				if (Function.IsEvent() && Type.Kind == ETypeKind::Interface)
				{
					ReportError(Info.Path, Function.Line, "declare interface functions on the I-class, not on '" + Type.Name + "'");
					return false;
				}
			}
			// A class without Config passes, because Find then yields null; only a Config with an
			// empty value is refused.
			if (const FSpecifier* Config = Type.Annotation.Find("Config"); Config && Config->Value.empty())
			{
				ReportError(Info.Path, Type.Annotation.Line, "Config needs a name, e.g. Config=Game");
				return false;
			}
		}
	}
	return true;
}
}

int main(int argc, char** argv)
{
	using namespace HeaderToolMain;
	std::string Module;
	std::string Root;
	std::string Out;
	std::string HeaderList;
	for (int I = 1; I < argc; ++I)
	{
		std::string Arg = argv[I];
		if (I + 1 >= argc)
		{
			std::cerr << "CsHeaderTool: error: missing value for " << Arg << "\n";
			return 2;
		}
		if (Arg == "--module")
		{
			Module = argv[++I];
		}
		else if (Arg == "--root")
		{
			Root = argv[++I];
		}
		else if (Arg == "--out")
		{
			Out = argv[++I];
		}
		else if (Arg == "--headers")
		{
			HeaderList = argv[++I];
		}
		else
		{
			std::cerr << "CsHeaderTool: error: unknown argument " << Arg << "\n";
			return 2;
		}
	}
	// Root may be left out; include paths then shrink to the bare file name.
	if (Module.empty() || Out.empty() || HeaderList.empty())
	{
		std::cerr << "usage: CsHeaderTool --module <Name> --root <dir> --out <gendir> --headers <list file>\n";
		return 2;
	}

	std::error_code Ec;
	// The error code overload does not throw; a directory that could not be made shows up later as
	// a failed write.
	std::filesystem::create_directories(Out, Ec);
	std::string ListText;
	if (!ReadFile(HeaderList, ListText))
	{
		std::cerr << "CsHeaderTool: error: cannot read " << HeaderList << "\n";
		return 2;
	}

	// One bad header does not stop the loop, so a single run reports errors across the whole list.
	bool bAllOk = true;
	std::istringstream Lines(ListText);
	std::string Line;
	while (std::getline(Lines, Line))
	{
		// The list is read in binary, so CRLF files leave a '\r' on each line; "Foo.h \r" becomes
		// "Foo.h".
		while (!Line.empty() && (Line.back() == '\r' || Line.back() == ' '))
		{
			Line.pop_back();
		}
		if (Line.empty())
		{
			continue;
		}
		std::filesystem::path HeaderPath(Line);
		FHeaderInfo Info;
		Info.Path = Line;
		Info.Base = HeaderPath.stem().string();
		std::filesystem::path Relative = Root.empty() ? HeaderPath.filename() : std::filesystem::relative(HeaderPath, Root, Ec);
		// With root /src, /src/Game/Foo.h gives "Game/Foo.h", while /lib/Foo.h gives
		// "../lib/Foo.h", whose first part is "..", so "Foo.h" is used. The empty test must come
		// before begin() is dereferenced.
		Info.IncludePath = (Ec || Relative.empty() || *Relative.begin() == "..") ? HeaderPath.filename().generic_string() : Relative.generic_string();

		std::string Source;
		if (!ReadFile(HeaderPath, Source))
		{
			ReportError(Line, 1, "cannot read header");
			bAllOk = false;
			continue;
		}
		std::vector<FToken> Tokens;
		FLexError LexError;
		if (!FHeaderLexer::Tokenize(Source, Tokens, LexError))
		{
			ReportError(Line, LexError.Line, LexError.Message);
			bAllOk = false;
			continue;
		}
		// Parse fills Info through a reference; Validate and the writer read it afterwards, so
		// this order matters.
		FHeaderParser Parser(Tokens, Info);
		FParseError ParseError;
		if (!Parser.Parse(ParseError))
		{
			ReportError(Line, ParseError.Line, ParseError.Message);
			bAllOk = false;
			continue;
		}
		if (!Validate(Info))
		{
			bAllOk = false;
			continue;
		}
		FCodeWriter Writer(Info, Module);
		std::filesystem::path OutDir(Out);
		// Output names use only the stem, so stems must be unique within one output directory. If
		// the first write fails, the second is not tried.
		if (!WriteIfChanged(OutDir / (Info.Base + ".generated.h"), Writer.WriteGeneratedHeader()) ||
			!WriteIfChanged(OutDir / (Info.Base + ".gen.cpp"), Writer.WriteGeneratedSource()))
		{
			std::cerr << "CsHeaderTool: error: cannot write outputs for " << Line << " into " << Out << "\n";
			bAllOk = false;
		}
	}
	// 1 means at least one header failed; 2 is kept for bad arguments or an unreadable list.
	return bAllOk ? 0 : 1;
}
