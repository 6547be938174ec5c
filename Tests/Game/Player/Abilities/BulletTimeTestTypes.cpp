/*
 * Builds the actors and curves that the bullet-time tests run on. The game mode names the player
 * class as its default pawn, so starting a world with that mode yields a player whose slow-motion
 * component is already fitted with curves. Classes and subobjects are chosen in constructors,
 * while the curves wait until the player's components exist. The enemy pairs a health component
 * with an AI controller class.
 */
#include "BulletTimeTestTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "HUD/FPPHudWidget.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Weapons/FPPWeaponComponent.h"

namespace BulletTimeTestPrivate
{
// Two keys, at times 0 and 1, give a straight ramp: from 1 to 0.5, time 0.5 reads 0.75. Outer owns
// the curve, so names must differ within one outer.
UCurveFloat* Line(UObject* Outer, const TCHAR* Name, float From, float To)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(Outer, Name);
	Curve->FloatCurve.AddKey(0.f, From);
	Curve->FloatCurve.AddKey(1.f, To);
	return Curve;
}
}

ABulletTimeTestGameMode::ABulletTimeTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = ABulletTimeTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ABulletTimeTestPlayer::ABulletTimeTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Attributes = CreateDefaultSubobject<UAttributeSetBase>(TEXT("AttributeSet"));
	// The result is not kept here: GetTestSlomo reads the component through the inherited
	// SlomoModeComponent pointer and returns null if that holds another class.
	CreateDefaultSubobject<UBulletTimeTestSlomoComponent>(TEXT("SlomoModeComponent"));
	if (WeaponComponent)
	{
		WeaponComponent->NoWeaponClass = ABulletTimeTestPlaceholder::StaticClass();
	}
}

void ABulletTimeTestPlayer::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	using namespace BulletTimeTestPrivate;
	if (UBulletTimeTestSlomoComponent* Slomo = GetTestSlomo())
	{
		// Values 0.5..1 keep the blend times within [0, 1] running and [0, 0.5] ending; the pitch
		// curve has the same range, so both ramps end together.
		Slomo->SlomoBlendCurve = Line(this, TEXT("SlomoBlend"), 1.f, 0.5f);
		// Multiplied by the world's 0.5 at the end of the blend, this gives the player an
		// effective rate of 1.
		Slomo->CustomDilationTimeForOwner = 2.f;
		Slomo->PostProcessEnterBlendCurve = Line(this, TEXT("EnterBlend"), 0.f, 1.f);
		Slomo->PostProcessExitBlendCurve = Line(this, TEXT("ExitBlend"), 1.f, 0.f);
		Slomo->GlobalAudioPitchChangeBlendCurve = Line(this, TEXT("PitchBlend"), 1.f, 0.5f);
	}
}

ABulletTimeTestEnemy::ABulletTimeTestEnemy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	AIControllerClass = ABaseAIController::StaticClass();
}
