#pragma once

// ATraceHomingProjectile: a heat seeker. Once homing, it sweeps ahead for the active heat sources
// of living AI pawns and homes on the nearest.

#include "CoreMinimal.h"
#include "Weapons/Projectiles/HomingProjectile.h"

#include "TraceHomingProjectile.generated.h"

UCLASS(Blueprintable)
class ATraceHomingProjectile : public AHomingProjectile
{
	GENERATED_BODY()

public:
	ATraceHomingProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float TraceShapeLength = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float TraceShapeRadius = 150.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	bool bDebugTrace = false;

	void Tick(float DeltaSeconds) override;

protected:
	void SearchHeatSource();
};
