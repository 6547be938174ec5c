#include "Enemies/CrowdGroupLeader.h"

void ACrowdGroupLeader::RegisterMember(APawn* Pawn)
{
	Super::RegisterMember(Pawn);
}

void ACrowdGroupLeader::UnregisterMember(APawn* Pawn)
{
	Super::UnregisterMember(Pawn);
}
