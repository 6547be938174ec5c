#include "Enemies/FriendlyAICharacter.h"

AFriendlyAICharacter::AFriendlyAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
