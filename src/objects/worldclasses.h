// worldclasses.h -- the world's classes by name, for the headers that only point at them.
#pragma once

class gameobject;
class skorvin;
class star;
class bullet;
class block;
class enemy;
class spawn;
class scale;
