#pragma once

// AEnemyAICharacter: the base of the hostile AI characters. It adds what every enemy shows the
// player (loot on its body, the detection indicator, the aim-assist snap sphere, the world-space
// marker) and keeps the pawn's AI health component at hand for AI code.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "HUD/Markers/Marker3DInterface.h"

#include "EnemyAICharacter.generated.h"

class UCursorSnapSphereComponent;
class ULootInteractiveComponent;
class UMarker3DComponent;
class UPlayerDetectionComponent;

UCLASS(Blueprintable)
class AEnemyAICharacter : public AAICharacter, public IMarker3DInterface
{
	GENERATED_BODY()

public:
	AEnemyAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	// Empty before the components are initialised and when the pawn has none.
	UAiHealthComponent* GetAiHealthComponent() const override { return AiHealthComponent; }

	UMarker3DComponent* GetMarker3DComponent() const override { return Marker3DComponent; }
	UObjectOnMapComponent* GetCharacterOnMapComponent() const override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Enemy")
	TObjectPtr<ULootInteractiveComponent> LootComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Enemy")
	TObjectPtr<UMarker3DComponent> Marker3DComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Enemy")
	TObjectPtr<UPlayerDetectionComponent> PlayerDetectionComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Enemy")
	TObjectPtr<UCursorSnapSphereComponent> CursorSnapComponent;

private:
	UAiHealthComponent* AiHealthComponent = nullptr;
};
