// An actor that refuses damage takes none of any kind and hears of none.

#include "DamageTestTypes.h"
#include "TestWorld.h"

#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"

#include <gtest/gtest.h>

TEST(ShouldTakeDamage, ARefusedOrUndamageableActorTakesNothing)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << TCHAR_TO_UTF8(*World.GetError());
	ADamageTestTarget* Target = World.Spawn<ADamageTestTarget>();
	// Friend and Foe merely act as causers. The damage below is applied directly to Target, so
	// their positions play no part in it.
	ADamageTestTarget* Friend = World.Spawn<ADamageTestTarget>(ADamageTestTarget::StaticClass(), FTransform(FVector(200.0, 0.0, 0.0)));
	ADamageTestTarget* Foe = World.Spawn<ADamageTestTarget>(ADamageTestTarget::StaticClass(), FTransform(FVector(-200.0, 0.0, 0.0)));
	ASSERT_TRUE(Target && Friend && Foe);
	Target->RefusedCauser = Friend;

	// Point damage needs a hit to report, so one is made by hand on the target's body with no
	// trace.
	const FHitResult Hit(Target, Target->Body, FVector::ZeroVector, FVector::UpVector);
	struct FCase
	{
		const char* Name;
		AActor* Causer;
		// The last case uses Foe, whom the target does not refuse, so this flag alone must bring
		// the damage to zero.
		bool bCanBeDamaged;
		float Expected;
	};
	const FCase Cases[] = {
		{"refused causer", Friend, true, 0.0f},
		{"another causer", Foe, true, 30.0f},
		{"cannot be damaged", Foe, false, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		Target->SetCanBeDamaged(Case.bCanBeDamaged);
		// One target serves all cases, so its flag and its counter are set anew each time.
		Target->AnyDamageEvents = 0;
		EXPECT_FLOAT_EQ(UGameplayStatics::ApplyDamage(Target, 30.0f, nullptr, Case.Causer, nullptr), Case.Expected) << Case.Name;
		EXPECT_FLOAT_EQ(UGameplayStatics::ApplyPointDamage(Target, 30.0f, FVector::ForwardVector, Hit, nullptr, Case.Causer, nullptr), Case.Expected) << Case.Name;
		// ApplyDamage and ApplyPointDamage each announce once when damage is taken, hence 2. A
		// refusal must also silence the broadcast, not just return zero.
		EXPECT_EQ(Target->AnyDamageEvents, Case.Expected > 0.0f ? 2 : 0) << Case.Name;
	}
}
