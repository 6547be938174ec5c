#include "Story/Database/CorvaneDatabase.h"

#include "GlobalVariables/ArticyAlternativeGlobalVariables.h"
#include "Story/Scripts/CorvaneExpressoScripts.h"

UCorvaneDatabase::UCorvaneDatabase()
{
	SetExpressoScriptsClass(UCorvaneExpressoScripts::StaticClass());
}

UCorvaneDatabase* UCorvaneDatabase::Get(const UObject* WorldContext)
{
	return Cast<UCorvaneDatabase>(UArticyDatabase::Get(WorldContext));
}

// The runtime's setting may name another global-variables class; the typed getters then answer
// none rather than an object of the wrong type.
UCorvaneGlobalVariables* UCorvaneDatabase::GetGVs() const
{
	return Cast<UCorvaneGlobalVariables>(Super::GetGVs());
}

UCorvaneGlobalVariables* UCorvaneDatabase::GetRuntimeGVs(UArticyAlternativeGlobalVariables* Asset) const
{
	return Cast<UCorvaneGlobalVariables>(Super::GetRuntimeGVs(Asset));
}
