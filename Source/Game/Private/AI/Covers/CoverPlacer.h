#pragma once

// ACoverPlacer: a level-editing aid that places covers; it removes itself as soon as a game runs.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "CoverPlacer.generated.h"

class UArrowComponent;
class UTextRenderComponent;
class USceneComponent;

UCLASS(Blueprintable)
class ACoverPlacer : public AActor
{
	GENERATED_BODY()

public:
	ACoverPlacer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A placer in a game world destroys itself.
	void PostInitProperties() override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UArrowComponent> Arrow;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UTextRenderComponent> Hint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TSubclassOf<AActor> CoverClass;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<USceneComponent> SceneComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bUseDirection = false;
};
