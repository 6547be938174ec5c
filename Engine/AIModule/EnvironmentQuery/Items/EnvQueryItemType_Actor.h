#pragma once

// Items that are actors, held weakly: an item whose actor is destroyed reads as null, at the zero
// vector.

#include "CoreMinimal.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"

#include "EnvQueryItemType_Actor.generated.h"

class AActor;
struct FEnvQueryContextData;

UCLASS()
class UEnvQueryItemType_Actor : public UEnvQueryItemType_VectorBase
{
	GENERATED_BODY()

public:
	UEnvQueryItemType_Actor();

	static AActor* GetValue(const uint8* RawData);
	static void SetValue(uint8* RawData, const AActor* Value);

	// A context of one actor (a null actor still counts as one value), or of several.
	static void SetContextHelper(FEnvQueryContextData& ContextData, const AActor* SingleActor);
	static void SetContextHelper(FEnvQueryContextData& ContextData, const TArray<const AActor*>& MultipleActors);
	static void SetContextHelper(FEnvQueryContextData& ContextData, const TArray<AActor*>& MultipleActors);

	FVector GetItemLocation(const uint8* RawData) const override;
	FRotator GetItemRotation(const uint8* RawData) const override;
};
