#pragma once

// UCharacterAppearanceComponent: assembles a character from its appearance data (body, head and
// hair assets, fixed or drawn from a set).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CharacterAppearanceComponent.generated.h"

class UCharacterDataAsset;

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UCharacterAppearanceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCharacterAppearanceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Body data in use.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> BodyDataAsset;
};
