#pragma once

// AOblivaxAICharacter: the robot soldier. Still partial: it carries its cover use and the vent
// cover logic, and starts and ends the vent cover's tracking of a lost target.

#include "CoreMinimal.h"
#include "Enemies/EnemyAICharacter.h"
#include "Enemies/OblivaxProperties.h"

#include "OblivaxAICharacter.generated.h"

class UCoverComponent;
class UVentCoverComponent;

UCLASS(Blueprintable)
class AOblivaxAICharacter : public AEnemyAICharacter
{
	GENERATED_BODY()

public:
	AOblivaxAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The behaviour that hides in vent covers begins: losing sight of the player starts the
	// forget timer.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void BeginVentCoverTracking();
	// That behaviour ends: the forget timer runs on with what was left of it.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void EndVentCoverTracking();
	// The AI was told it lost Actor.
	UFUNCTION(BlueprintCallable, Category = "AI|Cover")
	void OnVentCoverTargetLost(AActor* Actor);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UCoverComponent> CoverComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UVentCoverComponent> VentCoverComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Oblivax")
	FOblivaxProperties OblivaxParams;
};
