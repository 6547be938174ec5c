#pragma once

// AOpticsRifle: the player's scoped rifle. Two materials of its mesh glow with how full the clip
// is, dimming fast during a reload. A shot releases the gamepad trigger's resistance; it returns
// once the rifle could fire again, but only while the clip still holds a shot.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "Weapons/Firearms/FPPRifle.h"

#include "OpticsRifle.generated.h"

class UCurveFloat;
class UMaterialInstanceDynamic;

UCLASS(Blueprintable)
class AOpticsRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	AOpticsRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Optics")
	TObjectPtr<UMaterialInstanceDynamic> Mat1;

	UPROPERTY(BlueprintReadOnly, Transient, Category = "Optics")
	TObjectPtr<UMaterialInstanceDynamic> Mat2;

	// The glow at full level.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optics")
	FLinearColor LerpToColor = FLinearColor::White;

	// Glow level by the clip's fill (0..1).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optics")
	TObjectPtr<UCurveFloat> PlasmaCurve;

	void SetEmissiveLevel(float Level);

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	void Shoot() override;

	float GetGlowLevel() const { return GlowLevel; }

	float GlowLevel = 0.f;

private:
	float ClipFill() const;
};
