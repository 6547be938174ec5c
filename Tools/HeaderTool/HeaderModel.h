#pragma once

// What the header tool reads out of one header: reflected classes, structs, enums and their members.

#include <string>
#include <vector>

struct FMetaPair
{
	std::string Key;
	std::string Value;
};

// One item of an annotation's argument list: `Key`, `Key=Value` or `Key=(A, B=C)`.
struct FSpecifier
{
	std::string Key;
	std::string Value;
	std::vector<FMetaPair> List;
	bool bHasList = false;
};

struct FAnnotation
{
	std::vector<FSpecifier> Specifiers;
	std::vector<FMetaPair> Meta;
	int Line = 0;

	bool Has(const std::string& Key) const;
	const FSpecifier* Find(const std::string& Key) const;
};

struct FPropertyDecl
{
	FAnnotation Annotation;
	std::string Name;
	std::string TypeText;
	bool bBitField = false;
	int Line = 0;
};

struct FParamDecl
{
	std::string Type;
	std::string Name;
	std::string Default;
};

struct FFunctionDecl
{
	FAnnotation Annotation;
	std::string Name;
	std::string ReturnType;
	std::vector<FParamDecl> Params;
	bool bConst = false;
	bool bStatic = false;
	bool bVirtual = false;
	bool bHasBody = false;
	int Line = 0;

	bool IsNativeEvent() const { return Annotation.Has("BlueprintNativeEvent"); }
	bool IsImplementableEvent() const { return Annotation.Has("BlueprintImplementableEvent"); }
	bool IsEvent() const { return IsNativeEvent() || IsImplementableEvent(); }
};

enum class ETypeKind
{
	Class,
	Struct,
	Interface,       // the U-side of an interface pair
	NativeInterface  // the I-side: no annotation, only GENERATED_BODY()
};

struct FTypeDecl
{
	ETypeKind Kind = ETypeKind::Class;
	FAnnotation Annotation;
	std::string Name;
	std::string SuperName;
	std::vector<std::string> Bases;
	std::vector<FPropertyDecl> Properties;
	std::vector<FFunctionDecl> Functions;
	std::vector<std::string> DeclaredNames;
	int BodyLine = 0;
	bool bLegacyBody = false;
	bool bUserConstructor = false;
	int Line = 0;

	bool DeclaresName(const std::string& Name) const;
};

enum class EEnumForm
{
	EnumClass,
	Namespaced,
	Plain
};

struct FEnumEntry
{
	std::string Name;
	std::vector<FMetaPair> Meta;
};

struct FEnumDecl
{
	FAnnotation Annotation;
	EEnumForm Form = EEnumForm::EnumClass;
	std::string Name;
	std::string Underlying;
	std::vector<FEnumEntry> Entries;
	int Line = 0;

	// The C++ type a property holds for this enum (`EFoo` or `EFoo::Type`).
	std::string CppType() const { return Form == EEnumForm::Namespaced ? Name + "::Type" : Name; }
};

struct FHeaderInfo
{
	std::string Path;
	std::string IncludePath;
	std::string Base;
	std::vector<FTypeDecl> Types;
	std::vector<FEnumDecl> Enums;

	const FTypeDecl* FindType(const std::string& Name) const;
};
