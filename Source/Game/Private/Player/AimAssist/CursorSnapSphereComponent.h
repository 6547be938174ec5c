#pragma once

// UCursorSnapSphereComponent: the sphere around a target that the player's look-at trace reports
// as an overlap; aim assist picks its candidates among them. It grows with the distance to the
// player, reacts only while its owner has been drawn lately, works only for gamepad players and
// stops reacting when its owner dies.

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"

#include "CursorSnapSphereComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UCursorSnapSphereComponent : public USphereComponent
{
	GENERATED_BODY()

public:
	UCursorSnapSphereComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Distance at which the sphere has its own size; nearer it stays that size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aim Assist")
	float MinDistScale = 200.0f;

	// Distance beyond which it grows no more.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Aim Assist")
	float MaxDistScale = 3000.0f;

	// Cleared at the owner's death: the render gating then no longer brings the overlap back.
	bool bSnapAlive = true;

	UFUNCTION()
	void OnUsingControllerChange(bool bController);

	UFUNCTION()
	void OwnerDeath(APawn* Pawn);

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
