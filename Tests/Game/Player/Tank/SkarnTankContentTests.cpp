// The game's tank content: its blueprints load cleanly; the tank finds its camera,
// holds its light and heavy guns, opens and closes its pod with the montage's sections, shows its
// HUD when driven and drives off under the project's own input mappings.

#include "SkarnTankTestFixture.h"

#include "Animation/AnimMontage.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Content/ContentLoader.h"
#include "GameFramework/InputSettings.h"

namespace SkarnTankTest
{
// Each stage needs the one before: the class must load before the spawn, the guns are read from
// the spawned tank, and the HUD and the key press come after possession. The guns are checked
// before that, so the tank has to hold them without a controller.
TEST_F(FSkarnTankTest, TheTankBlueprintDrivesWithItsGunsPodAndHud)
{
	const TCHAR* Assets[] = {
		TEXT("/Game/Characters/SkarnTankPlayer/BP_SkarnTankPlayer"),
		TEXT("/Game/Characters/SkarnTankPlayer/BP_SkarnTankLightGun"),
		TEXT("/Game/Characters/SkarnTankPlayer/BP_SkarnTankHeavyGun"),
		TEXT("/Game/Characters/SkarnTankPlayer/AM_SkarnTankRockets"),
		TEXT("/Game/Characters/SkarnTankPlayer/WBP_SkarnTankHUD"),
	};
	for (const TCHAR* Asset : Assets)
	{
		// A missing asset ends the test here, while load errors are only recorded, so the
		// remaining assets still get checked.
		ASSERT_NE(StaticLoadObject(UObject::StaticClass(), nullptr, Asset), nullptr) << Asset;
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Asset);
		EXPECT_TRUE(Errors.IsEmpty()) << Asset << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}

	// The project binds the tank's actions and the look axis.
	UInputSettings* Input = GetMutableDefault<UInputSettings>();
	for (const TCHAR* Action : {TEXT("SkarnTankShootLeft"), TEXT("SkarnTankShootRight"), TEXT("SkarnTankRockets")})
	{
		// Fresh for each action, so keys found for one can't hide another that has none.
		TArray<FInputActionKeyMapping> Keys;
		Input->GetActionMappingByName(Action, Keys);
		EXPECT_FALSE(Keys.IsEmpty()) << Action;
	}
	EXPECT_TRUE(Input->DoesAxisExist(TEXT("LookUp")));

	// The _C suffix names the class generated from the blueprint, which is what can be spawned,
	// not the blueprint asset itself.
	UClass* TankClass = LoadClass<ASkarnTankPlayer>(nullptr, TEXT("/Game/Characters/SkarnTankPlayer/BP_SkarnTankPlayer.BP_SkarnTankPlayer_C"));
	ASSERT_NE(TankClass, nullptr);
	ASkarnTankPlayer* Tank = World->Spawn<ASkarnTankPlayer>(TankClass, FTransform(FVector(0.0, 0.0, 102.5)));
	ASSERT_NE(Tank, nullptr);
	ASSERT_NE(Tank->TankCamera, nullptr);
	EXPECT_EQ(Tank->TankCamera->GetName(), TEXT("Camera"));

	const struct
	{
		const UWeaponComponent* Holder;
		float RateOfFire;
		int32 Clip;
	} Guns[] = {
		{Tank->WeaponLeftLight, 900.f, 200},
		{Tank->WeaponRightLight, 900.f, 200},
		{Tank->WeaponLeftHeavy, 120.f, 0},
		{Tank->WeaponRightHeavy, 120.f, 0},
	};
	for (const auto& Gun : Guns)
	{
		// Null both for an empty holder and for a weapon that isn't an ARifle; the assert stops
		// before the reads that follow.
		const ARifle* Rifle = Cast<ARifle>(Gun.Holder->GetCurrentWeapon());
		ASSERT_NE(Rifle, nullptr) << *Gun.Holder->GetName();
		EXPECT_FLOAT_EQ(Rifle->GetRateOfFire(), Gun.RateOfFire) << *Gun.Holder->GetName();
		EXPECT_EQ(Rifle->CurrentAmmoInClip, Gun.Clip) << *Gun.Holder->GetName();
	}
	ASSERT_NE(Tank->RocketsMontage, nullptr);
	EXPECT_NE(Tank->RocketsMontage->GetSectionIndex(Tank->CloseMontageSectionName), INDEX_NONE);

	Controller->Possess(Tank);
	ASSERT_NE(Tank->HUDWidget, nullptr);
	EXPECT_EQ(Tank->HUDWidget->GetClass()->GetName(), TEXT("WBP_SkarnTankHUD_C"));
	UCharacterMovementComponent* TankMovement = Tank->GetCharacterMovement();
	// Waits at most 64 steps for the ground: the speed expected below is gained by ground
	// movement, so the key must not go down while the tank is falling.
	for (int32 Step = 0; Step < 64 && !TankMovement->IsMovingOnGround(); ++Step)
	{
		World->Step();
	}
	ASSERT_TRUE(TankMovement->IsMovingOnGround());
	World->PressKey(EKeys::W);
	World->Step(32);
	// The tank spawned unrotated, so X is its forward axis. Half a second over 32 steps is 1/64 s
	// a step: each adds 400 / 64 = 6.25, and 32 × 6.25 = 200.
	EXPECT_NEAR(TankMovement->Velocity.X, 200.0, 0.01) << "400 units/s² for half a second";
	World->ReleaseKey(EKeys::W);
}
} // namespace SkarnTankTest
