#pragma once

// UMyAISense_Damage: the game's damage sense. It keeps its own events, which carry the damage
// category, and tags explosive damage so that the perception side can tell it apart.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Perception/AISense_Damage.h"

#include "MyAISense_Damage.generated.h"

class AActor;

// One hit as the damaged AI should perceive it.
USTRUCT(BlueprintType)
struct FMyAIDamageEvent
{
	GENERATED_BODY()

	FMyAIDamageEvent() = default;
	FMyAIDamageEvent(AActor* InDamagedActor, AActor* InInstigator, float InAmount, const FVector& InLocation, const FVector& InHitLocation, EWeaponDamageCategory InAmmoCategory);

	// A location that is not valid copies the other one; when neither is, both become the damaged
	// actor's location.
	void Compile();
	bool IsValid() const { return DamagedActor != nullptr; }

	// Strength of the stimulus.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	float Amount = 1.f;

	// Where the damage came from (the stimulus location).
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FVector Location = FVector::ZeroVector;

	// Where it landed (the receiver location).
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FVector HitLocation = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	TObjectPtr<AActor> DamagedActor;

	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	TObjectPtr<AActor> Instigator;

	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	EWeaponDamageCategory AmmoCategory = EWeaponDamageCategory::Undefined;
};

UCLASS(ClassGroup = AI)
class UMyAISense_Damage : public UAISense_Damage
{
	GENERATED_BODY()

public:
	// The tag of a stimulus from explosive damage.
	static const FName ExplosionDamageTag;

	using Super::RegisterEvent;
	// Queues the event (one without a damaged actor is ignored) and asks for an update.
	void RegisterEvent(const FMyAIDamageEvent& Event);

	const TArray<FMyAIDamageEvent>& GetMyRegisteredEvents() const { return MyRegisteredEvents; }

protected:
	float Update() override;

	UPROPERTY()
	TArray<FMyAIDamageEvent> MyRegisteredEvents;
};
