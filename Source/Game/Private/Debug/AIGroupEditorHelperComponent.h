#pragma once

// UAIGroupEditorHelperComponent: the settings level tools draw an AI group's orb, lines and label
// with. In the game it only removes the label it may have been given and stops ticking.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AIGroupEditorHelperComponent.generated.h"

class UTextRenderComponent;

UCLASS(Config = Engine, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIGroupEditorHelperComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGroupEditorHelperComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void UninitializeComponent() override;
	void TickComponent(float /*DeltaTime*/, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/) override {}

	// Group tags are given by the level tools; nothing in the game.
	UFUNCTION()
	void AssignGroupTagFromClosestAI() {}

	UPROPERTY(EditAnywhere, Category = "Debug")
	bool bDrawDebug = false;
	UPROPERTY(EditAnywhere, Category = "Debug")
	float DebugOrbRadius = 50.0f;
	UPROPERTY(EditAnywhere, Category = "Debug")
	FColor OrbDebugColor = FColor(46, 204, 113, 255);
	UPROPERTY(EditAnywhere, Category = "Debug")
	FColor LineDebugColor = FColor(0, 255, 0, 255);
	UPROPERTY(EditAnywhere, Category = "Debug")
	float DebugThickness = 3.0f;
	UPROPERTY(EditAnywhere, Category = "Debug")
	float DebugDeltaEpsilon = 0.0001f;
	UPROPERTY(EditAnywhere, Category = "Debug")
	float OrbHeightOffset = 200.0f;
	UPROPERTY(EditAnywhere, Category = "Debug")
	FVector TextRenderOffset = FVector(0.0, 65.0, 50.0);

	// The group's label, when the level tools made one.
	TWeakObjectPtr<UTextRenderComponent> TextRender;

private:
	void DestroyLabel(bool bHideFirst);
};
