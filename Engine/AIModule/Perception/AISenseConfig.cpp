/*
 * Derives a config's sense id and name from GetSenseImplementation, which gives no class here, so
 * the id is invalid and the name None until a subclass overrides it.
 */
#include "Perception/AISenseConfig.h"

#include "Perception/AISense.h"

UAISenseConfig::UAISenseConfig(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bStartsEnabled = true;
}

TSubclassOf<UAISense> UAISenseConfig::GetSenseImplementation() const
{
	return TSubclassOf<UAISense>();
}

FAISenseID UAISenseConfig::GetSenseID() const
{
	return UAISense::GetSenseID(GetSenseImplementation());
}

FString UAISenseConfig::GetSenseName() const
{
	const UClass* SenseClass = GetSenseImplementation().Get();
	return SenseClass != nullptr ? SenseClass->GetName() : FString(TEXT("None"));
}
