<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Los autores de Kestrix4K. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Manual y actualizaciones de Kestrix</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Asegúrese de estar conectado a Internet. Pulse el botón «Descargar actualización» para buscar en Internet el manual de usuario y una nueva versión del software.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>Nombre de archivo: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Creado: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ajustes de anotación</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Modo de imagen</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Foto/Texto</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>Versión FW: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos auto.</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>No se puede guardar en %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Unidad en la nube</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Almacenamiento en la nube</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Red social</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>El inicio de sesión no se completó en el navegador.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>El inicio de sesión en este servicio no está configurado.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>El inicio de sesión no pudo esperar al navegador.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>Se rechazó el inicio de sesión.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>El servicio no permitió el inicio de sesión.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>No se pudo completar el inicio de sesión.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>No se pudo abrir el navegador web.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>subida cancelada.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Subida finalizada.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>El archivo es demasiado grande. Debe ocupar menos de 350 MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>La subida se detendrá.
Vuelva a subir los archivos.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>No se pudo interpretar la respuesta JSON.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Compruebe que la red funciona con normalidad.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>Se recibió una respuesta inesperada.
Vuelva a subir los archivos.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>La sesión ha caducado. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>¿Desea continuar con las últimas subidas?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Seleccione al menos un archivo.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>Ya ha seleccionado %1 archivos.
Seleccione menos de 30 archivos para subir.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Subida finalizada. No llegaron %1 de %2 archivos.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> Error al subir %1. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>No se pudo abrir el archivo para leerlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>¿Seguro que desea detener la subida de archivos?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Elija la frecuencia de red</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60 Hz (América del Norte y del Sur, Japón,
Corea, Taiwán)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50 Hz (otras regiones)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>No hay ningún programa configurado para abrir este enlace.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Buscar fuente de vídeo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Ajuste automático</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capturar imagen fija</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Captura a intervalos</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ajustes de anotación</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>¿Desea detener la captura a intervalos?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>¿Desea detener la grabación?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Se ha cortado la conexión.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>No hay espacio libre suficiente para guardar el archivo.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Red desconectada</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Conectar IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>No se pudo conectar al servidor.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>No se recibieron datos del servidor.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Compruebe el segmento de red.</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Ajustes de anotación</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positivo/negativo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Documento (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>Escribir archivo</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>No se puede abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>No se puede escribir el archivo:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>No se pudieron eliminar estos archivos:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>No hay ninguna imagen entre los archivos marcados.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Compruebe que hay un programa de correo instalado y configurado correctamente.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>No se puede abrir la imagen.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Ir a  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Página , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>La página debe ser 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>La página debe estar entre 1 y </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Compruebe el dispositivo.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>No hay espacio libre suficiente para guardar el archivo.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Detenga la captura a intervalos, la grabación o la congelación.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>No se puede abrir la imagen.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>No hay ningún programa configurado para reproducir este vídeo.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Guarde la imagen con un nombre que termine en .jpg o .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>No se pudo eliminar el archivo.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Imagen (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>¿Seguro que desea salir del programa? 
Hay una captura a intervalos, grabación o subida en curso.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Espere...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Captura a intervalos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Reinicie el dispositivo para aplicar el ajuste.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Compartir imagen</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>conectar a</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Conexión IP manual</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>conectar a</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Compruebe la conexión con la base inalámbrica.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Compruebe la contraseña o la conexión de red.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>Este equipo no admite la decodificación por hardware.
Reduzca la resolución de salida de la cámara de documentos.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Compruebe que el controlador de audio funciona correctamente.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>Se omitieron %1 imágenes porque el equipo no podía seguir el ritmo.
La grabación en %2 se conserva y se reproduce a velocidad real.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>La grabación se interrumpió: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>se perdió la cámara</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>la carpeta %1 ya no existe</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>Lo grabado hasta entonces se conserva en %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>Cámara de documentos USB</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Cámara de documentos inalámbrica</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Servidor de imagen compartida</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>AF manos libres</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Activado</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Desactivado</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos auto.</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Foto / Texto</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Foto</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Texto</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Voltear</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Espejo</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>Versión FW:</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>Velocidad de fotogramas alta</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Velocidad de fotogramas media</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Velocidad de fotogramas baja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Reinicie el RV-300 para aplicar el ajuste.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>No se pudieron guardar los ajustes en %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Diapositiva</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscopio</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>El intervalo de captura debe estar entre 1 y 3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>La duración debe estar entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>El número de fotogramas debe estar entre 1 y 1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Solo se permiten letras latinas y números.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>El intervalo de captura no puede estar vacío.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>La duración no puede estar vacía.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>El número de fotogramas no puede estar vacío.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Vuelva a elegir la hora de inicio.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Captura a intervalos</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Ajustes de captura a intervalos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Empezar a las</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>Carpeta de archivos:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Grabación de audio:</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Activar grabación de audio</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Restablecer software:</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Compartir imagen:</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>Unicast/Multicast</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> Restablecer</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Examinar</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Compruebe que el controlador de audio funciona correctamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>¿Seguro que desea restablecer los valores de fábrica?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>Tendrá que reiniciar Kestrix 4K manualmente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>¿Reiniciar la aplicación para aplicar los cambios?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Hay una captura a intervalos, grabación o subida en curso. Se terminarán antes de cerrar el programa. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Compruebe la conexión.</translation>
    </message>
</context>
</TS>
