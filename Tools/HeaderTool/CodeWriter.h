/*
 * Declares a writer that is given one parsed FHeaderInfo and a module name at construction and
 * builds text from them. The two public methods are const and return whole outputs as strings. The
 * private helpers are divided by type kind and by member, and those that use nothing but their
 * arguments are static.
 */
#pragma once

// Writes <Base>.generated.h (body macros) and <Base>.gen.cpp (registration code) for one header.

#include "HeaderModel.h"

#include <string>
#include <vector>

class FCodeWriter
{
public:
	FCodeWriter(const FHeaderInfo& InInfo, const std::string& InModule);

	std::string WriteGeneratedHeader() const;
	std::string WriteGeneratedSource() const;

private:
	// Held by reference, so the FHeaderInfo given to the constructor must outlive the writer.
	// Module and FileId are strings the writer owns.
	const FHeaderInfo& Info;
	std::string Module;
	std::string FileId;

	std::string BodyMacroName(const FTypeDecl& Type) const;
	std::string ClassBody(const FTypeDecl& Type) const;
	std::string StructBody(const FTypeDecl& Type) const;
	std::string NativeInterfaceBody(const FTypeDecl& Type) const;

	std::string ClassSource(const FTypeDecl& Type) const;
	std::string StructSource(const FTypeDecl& Type) const;
	std::string EnumSource(const FEnumDecl& Enum) const;
	std::string NativeInterfaceSource(const FTypeDecl& Type) const;

	std::string PropertyRegistration(const FTypeDecl& Type, const FPropertyDecl& Property) const;
	std::string FunctionRegistration(const FTypeDecl& Type, const FFunctionDecl& Function) const;
	std::string FunctionPointer(const FTypeDecl& Type, const FFunctionDecl& Function, const std::string& MemberName) const;
	std::string EventDefinition(const FTypeDecl& Type, const FFunctionDecl& Function) const;

	static std::string ClassFlags(const FTypeDecl& Type);
	// OutMeta is a non-const reference, so the caller supplies the vector and can read it after
	// the call.
	static std::string PropertyFlags(const FPropertyDecl& Property, std::vector<FMetaPair>& OutMeta);
	static std::string FunctionFlags(const FFunctionDecl& Function);
	static std::string MetaList(const std::vector<FMetaPair>& Meta);
	static std::string Quote(const std::string& Text);
	static std::string ParamList(const FFunctionDecl& Function, bool bNames);
	static std::string ArgList(const FFunctionDecl& Function);
	static bool NeedsImplementation(const FFunctionDecl& Function);
	static bool HasValidation(const FFunctionDecl& Function);
	static bool IsInterfaceBase(const std::string& Base);
	static std::vector<std::string> ImplementationDeclarations(const FTypeDecl& Type, const FTypeDecl* Declarer);
};
