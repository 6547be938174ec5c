#include "AI/PawnFunctionLibrary.h"

#include "GameFramework/Pawn.h"

void UPawnFunctionLibrary::InstantCleanBody(APawn* Pawn)
{
	if (IsValid(Pawn))
	{
		Pawn->Destroy();
	}
}
