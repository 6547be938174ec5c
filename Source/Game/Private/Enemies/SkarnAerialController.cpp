#include "Enemies/SkarnAerialController.h"

#include "AI/Perception/SkarnAerialTargetsComponent.h"
#include "Enemies/SkarnAerialLookAtControlComponent.h"

ASkarnAerialController::ASkarnAerialController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnAerialTargetsComponent>(TEXT("AITargetsComponent"))
				.SetDefaultSubobjectClass<USkarnAerialLookAtControlComponent>(TEXT("AILookAtControlComponent")))
{
}
