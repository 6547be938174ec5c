/*
 * Keeps the process-wide lists of reflected types and builds the types on demand. Static
 * registration objects add a name or type id with a function pointer, and nothing is built at that
 * point. BuildAll or a lookup later calls the pointer. One recursive mutex guards the lists, so a
 * builder may register or look up other types on the same thread.
 */
#include "UObject/ReflectionRegistry.h"

#include "UObject/Class.h"
#include "UObject/GeneratedCodeHelpers.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ReflectionRegistryPrivate
{
// Construct is set until the enum is first requested, then cleared; Enum holds the result from
// then on.
struct FEnumEntry
{
	const char* Name = nullptr;
	UEnum* (*Construct)() = nullptr;
	UEnum* Enum = nullptr;
};

// The vectors keep registration order for BuildAll, and the maps serve lookups. An enum's order is
// kept as type ids, as its entry lives in the map.
struct FLists
{
	std::vector<std::pair<std::string, UClass* (*)()>> Classes;
	std::vector<std::pair<std::string, UScriptStruct* (*)()>> Structs;
	std::unordered_map<FCppTypeId, FEnumEntry> Enums;
	std::vector<FCppTypeId> EnumOrder;
	std::unordered_map<std::string, UClass* (*)()> ClassesByName;
	std::unordered_map<std::string, UScriptStruct* (*)()> StructsByName;
};

FLists& GetLists()
{
	// Created on first use, because registrations run during static initialization, when the order
	// between source files is not fixed.
	static FLists Lists;
	return Lists;
}
}

std::recursive_mutex& FReflectionRegistry::GetBuildMutex()
{
	static std::recursive_mutex Mutex;
	return Mutex;
}

void FReflectionRegistry::AddClass(const char* CppName, UClass* (*StaticClassFn)())
{
	std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
	auto& Lists = ReflectionRegistryPrivate::GetLists();
	Lists.Classes.emplace_back(CppName, StaticClassFn);
	// emplace keeps the first entry for a repeated name, so lookups find the first registration
	// while the vector holds both.
	Lists.ClassesByName.emplace(CppName, StaticClassFn);
}

void FReflectionRegistry::AddStruct(const char* CppName, UScriptStruct* (*StaticStructFn)())
{
	std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
	auto& Lists = ReflectionRegistryPrivate::GetLists();
	Lists.Structs.emplace_back(CppName, StaticStructFn);
	Lists.StructsByName.emplace(CppName, StaticStructFn);
}

void FReflectionRegistry::AddEnum(const char* Name, FCppTypeId TypeId, UEnum* (*ConstructFn)())
{
	std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
	auto& Lists = ReflectionRegistryPrivate::GetLists();
	ReflectionRegistryPrivate::FEnumEntry Entry;
	Entry.Name = Name;
	Entry.Construct = ConstructFn;
	// A second registration of the same type id is dropped entirely, so EnumOrder holds no
	// duplicates.
	if (Lists.Enums.emplace(TypeId, Entry).second)
	{
		Lists.EnumOrder.push_back(TypeId);
	}
}

void FReflectionRegistry::BuildAll()
{
	std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
	auto& Lists = ReflectionRegistryPrivate::GetLists();
	// These loops use an index and read the size again each time, because building a type may
	// register more and reallocate the vector.
	for (size_t Index = 0; Index < Lists.EnumOrder.size(); ++Index)
	{
		FindEnumByType(Lists.EnumOrder[Index]);
	}
	for (size_t Index = 0; Index < Lists.Structs.size(); ++Index)
	{
		// Runs again on every BuildAll, so the registered function must cope with repeated calls.
		Lists.Structs[Index].second();
	}
	for (size_t Index = 0; Index < Lists.Classes.size(); ++Index)
	{
		Lists.Classes[Index].second();
	}
}

UClass* FReflectionRegistry::FindClassByCppName(const FString& CppName)
{
	UClass* (*StaticClassFn)() = nullptr;
	{
		std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
		auto& Lists = ReflectionRegistryPrivate::GetLists();
		auto It = Lists.ClassesByName.find(CppName.ToStdString());
		// The U-name is tried only after the exact name fails: "IFoo" is looked up as given, then
		// as "UFoo".
		if (It == Lists.ClassesByName.end() && CppName.Len() > 1 && CppName[0] == 'I')
		{
			// An interface's I-class names its U-class.
			std::string ClassName(CppName.ToStdString());
			ClassName[0] = 'U';
			It = Lists.ClassesByName.find(ClassName);
		}
		if (It != Lists.ClassesByName.end())
		{
			StaticClassFn = It->second;
		}
	}
	// Called after the lock's scope has ended; only the copied pointer is needed. An unknown name
	// gives null.
	return StaticClassFn ? StaticClassFn() : nullptr;
}

UScriptStruct* FReflectionRegistry::FindStructByCppName(const FString& CppName)
{
	UScriptStruct* (*StaticStructFn)() = nullptr;
	{
		std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
		auto& Lists = ReflectionRegistryPrivate::GetLists();
		auto It = Lists.StructsByName.find(CppName.ToStdString());
		if (It != Lists.StructsByName.end())
		{
			StaticStructFn = It->second;
		}
	}
	return StaticStructFn ? StaticStructFn() : nullptr;
}

UEnum* FReflectionRegistry::FindEnumByType(FCppTypeId TypeId)
{
	std::lock_guard<std::recursive_mutex> Lock(GetBuildMutex());
	auto& Lists = ReflectionRegistryPrivate::GetLists();
	auto It = Lists.Enums.find(TypeId);
	if (It == Lists.Enums.end())
	{
		return nullptr;
	}
	if (!It->second.Enum && It->second.Construct)
	{
		auto Construct = It->second.Construct;
		// Cleared before the call, so a nested request for the same enum returns null instead of
		// constructing it again without end.
		It->second.Construct = nullptr;
		It->second.Enum = Construct();
	}
	return It->second.Enum;
}

UEnum* FindEnumByCppType(FCppTypeId TypeId)
{
	return FReflectionRegistry::FindEnumByType(TypeId);
}

UClass* FindNativeClassByCppName(const FString& CppName)
{
	return FReflectionRegistry::FindClassByCppName(CppName);
}

// The three constructors below only forward, so defining a static object of one of these types is
// enough to register a type at startup.
CsGen::FDeferredClassRegistration::FDeferredClassRegistration(const char* CppName, UClass* (*StaticClassFn)())
{
	FReflectionRegistry::AddClass(CppName, StaticClassFn);
}

CsGen::FDeferredStructRegistration::FDeferredStructRegistration(const char* CppName, UScriptStruct* (*StaticStructFn)())
{
	FReflectionRegistry::AddStruct(CppName, StaticStructFn);
}

CsGen::FDeferredEnumRegistration::FDeferredEnumRegistration(const char* Name, FCppTypeId TypeId, UEnum* (*ConstructFn)())
{
	FReflectionRegistry::AddEnum(Name, TypeId, ConstructFn);
}
